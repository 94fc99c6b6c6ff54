// A frame late in a clearing level's end, on the real scene: the level was cleared 30 s of real
// time ago, and since then every frame has started a closing and a star sequence (the end is not
// latched), so thousands of them are alive. What a frame costs should follow the sequences that
// come due in it (about the same few every frame), not how many are alive.
#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "clearing/lv_manager.h"

namespace fb {
namespace {

LVmanager& manager(Engine& engine) {
  return *engine.component<LVmanager>(ObjectRef{engine.world().findByPath("Manager")});
}

// Args: frames per second, TPanelOn (seconds of scaled time the closing waits for the panel).
void BM_ClearingEndFrame(benchmark::State& state) {
  const double frame = 1.0 / static_cast<double>(state.range(0));
  GameSession game(GameOptions{});
  game.openFirstScene("Level");
  Engine& engine = game.engine();
  manager(engine).TPanelOn = static_cast<float>(state.range(1));
  game.frame(frame);
  LVmanager::TheVirus = 0.0f;
  for (double seconds = 0.0; seconds < 30.0; seconds += frame) {
    game.frame(frame);
  }
  for (auto _ : state) {
    game.frame(frame);
  }
  state.counters["alive"] = static_cast<double>(engine.sequences().alive());
  state.counters["fps"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ClearingEndFrame)
    ->ArgNames({"fps", "TPanelOn"})
    ->Args({60, 4})
    ->Args({60, 10})
    ->Args({120, 4})
    ->Args({120, 10})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fb
