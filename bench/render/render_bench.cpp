// Frames drawn by the OpenGL renderer at the busiest moment of the real levels, and the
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
#include <vector>

#include "app/game_session.h"
#include "child_process.h"
#include "platform/window/window.h"
#include "shooting/destroy_in_time.h"
#include "shooting/enemy_script.h"

namespace fb {
namespace {

constexpr glm::ivec2 kScreen{480, 800};

// The busiest moment of the busiest level: "Lv20" left alone until the frame with the most
// frisbees in the hall, then three of them broken (bursts and shards), with slow motion's tint
// and the hit flash over the HUD.
constexpr const char* kLevel = "Lv20";
constexpr std::size_t kBroken = 3;

int busyness(Engine& engine) {
  int count = 0;
  engine.world().forEachObject([&](const GameObject& object) {
    if (!object.activeInHierarchy() || object.parent().valid()) {
      return;
    }
    if (object.component<EnemyScript>() || object.component<DestroyInTime>()) {
      ++count;  // a frisbee in flight or at rest, a burst or the shards of a break
    }
  });
  return count;
}

struct LevelInFlight {
  LevelInFlight() : game(GameOptions{}) {
    const int busiest = busiestFrame();
    play(game, busiest);
    Engine& engine = game.engine();
    std::vector<ObjectId> frisbees;
    engine.world().forEachObject([&](const GameObject& object) {
      if (object.component<EnemyScript>() && !object.parent().valid() && object.activeInHierarchy()) {
        frisbees.push_back(object.id());
      }
    });
    for (std::size_t i = 0; i < frisbees.size() && i < kBroken; ++i) {
      engine.object(frisbees[i])->component<EnemyScript>()->health = 0;
    }
    game.frame(1.0 / 60.0);
    engine.runAction(ObjectRef{engine.world().findByPath("HUD/Crosshair")}, "TouchMove", "OnSlomo");
    engine.setActive(ObjectRef{engine.world().findByPath("HUD/FlashPanel")}, true);
    engine.buildRenderFrame(frame);
    busy = busyness(engine);
  }

  // Plays `frames` frames of the level from its start (all of it when negative) and answers the
  // frame that was busiest.
  static int play(GameSession& session, int frames) {
    session.device().requestResolution(kScreen.x, kScreen.y, false);
    session.openFirstScene(kLevel);
    int busiest = 0;
    int most = -1;
    for (int i = 0; frames < 0 ? i < 50 * 60 : i < frames; ++i) {
      session.frame(1.0 / 60.0);
      if (const int now = busyness(session.engine()); now > most) {
        most = now;
        busiest = i + 1;
      }
    }
    return busiest;
  }

  static int busiestFrame() {
    GameSession scout{GameOptions{}};
    return play(scout, -1);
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
  int busy = 0;  // frisbees and break-up effects
};

std::unique_ptr<Window> openWindow(benchmark::State& state, bool hidden,
                                   Antialiasing antialiasing = Antialiasing::SmoothedEdges) {
  WindowOptions options;
  options.antialiasing = antialiasing;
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
  state.counters["busy"] = level.busy;
}

// The renderer's work for one frame, waited for: what the GPU (here the CPU) spends per frame. The
// game smooths edges; the other two show what that costs and what multisampling would.
void BM_BusiestDrawAndFinish(benchmark::State& state, Antialiasing antialiasing) {
  auto window = openWindow(state, true, antialiasing);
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
BENCHMARK_CAPTURE(BM_BusiestDrawAndFinish, smoothed, Antialiasing::SmoothedEdges)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_BusiestDrawAndFinish, none, Antialiasing::None)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_BusiestDrawAndFinish, msaa4, Antialiasing::Multisampled)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A whole shown frame as the window loop makes it: the frame built from the scene, drawn, scaled
// into a visible window and swapped (vsync off, so the figure is the renderer's, not the display's).
void BM_BusiestBuildDrawPresent(benchmark::State& state) {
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
BENCHMARK(BM_BusiestBuildDrawPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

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
