// Frames drawn by the OpenGL renderer on the real level "Lv10" while its frisbees fly, and the
// time the game binary takes from its start to the first frame it shows. Run under
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/render/bench_render
// to measure Mesa's software renderer on an X display.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "child_process.h"
#include "platform/window/window.h"

namespace fb {
namespace {

constexpr glm::ivec2 kScreen{480, 800};

// "Lv10" four seconds in: launchers have thrown and frisbees are in the air.
struct LevelInFlight {
  LevelInFlight() : game(GameOptions{}) {
    game.device().requestResolution(kScreen.x, kScreen.y, false);
    game.openFirstScene("Lv10");
    for (int i = 0; i < 4 * 60; ++i) {
      game.frame(1.0 / 60.0);
    }
    game.engine().buildRenderFrame(frame);
  }

  int frisbees() const {
    int count = 0;
    for (const MeshDraw& d : frame.meshes) {
      count += d.mesh.starts_with("frisbee") ? 1 : 0;
    }
    return count;
  }

  GameSession game;
  RenderFrame frame;
};

std::unique_ptr<Window> openWindow(benchmark::State& state, bool hidden) {
  WindowOptions options;
  options.gameWidth = kScreen.x;
  options.gameHeight = kScreen.y;
  options.hidden = hidden;
  options.vsync = false;
  options.allowOffscreen = true;
  std::string error;
  auto window = Window::open(options, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
  }
  return window;
}

void report(benchmark::State& state, const LevelInFlight& level) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["meshes"] = static_cast<double>(level.frame.meshes.size());
  state.counters["frisbees"] = level.frisbees();
}

// The renderer's work for one frame, waited for: what the GPU (here the CPU) spends per frame.
void BM_Lv10DrawAndFinish(benchmark::State& state) {
  auto window = openWindow(state, true);
  if (!window) {
    return;
  }
  LevelInFlight level;
  GlRenderer& renderer = window->renderer();
  renderer.draw(level.frame);  // uploads meshes, textures and labels once
  renderer.finish();
  for (auto _ : state) {
    renderer.draw(level.frame);
    renderer.finish();
  }
  report(state, level);
}
BENCHMARK(BM_Lv10DrawAndFinish)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole shown frame as the window loop makes it: the frame built from the scene, drawn, scaled
// into a visible window and swapped (vsync off, so the figure is the renderer's, not the display's).
void BM_Lv10BuildDrawPresent(benchmark::State& state) {
  auto window = openWindow(state, false);
  if (!window) {
    return;
  }
  LevelInFlight level;
  window->setResolution(kScreen.x, kScreen.y, false);
  window->renderer().draw(level.frame);  // uploads meshes, textures and labels once
  window->present();
  RenderFrame frame;
  for (auto _ : state) {
    level.game.engine().buildRenderFrame(frame);
    window->renderer().draw(frame);
    window->present();
  }
  window->renderer().finish();
  report(state, level);
}
BENCHMARK(BM_Lv10BuildDrawPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

// From starting the process to the game's first shown frame of the menu (the line it logs then),
// with a fresh data folder each time.
void BM_StartToFirstFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  std::string folder = (fs::temp_directory_path() / "frisbee_bench_XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    fs::remove(fs::path(folder) / "progress.db");
    test::ChildProcess game;
    const auto start = std::chrono::steady_clock::now();
    if (!game.start({FRISBEE_BINARY, "--windowed", "--data-dir", folder})) {
      state.SkipWithError("cannot start " FRISBEE_BINARY);
      break;
    }
    if (!game.waitFor(test::ChildProcess::Stream::Err, "window: first frame shown",
                      std::chrono::seconds(30))) {
      state.SkipWithError(("no first frame: " + game.transcript(test::ChildProcess::Stream::Err)).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    game.signal(SIGTERM);
    game.waitExit(std::chrono::seconds(10));
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
}  // namespace fb
