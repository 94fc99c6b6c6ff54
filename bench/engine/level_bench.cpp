// Whole shooting levels on the real scene files, headless.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/game_session.h"
#include "shooting/timer_manager.h"

namespace fb {
namespace {

ObjectRef frisbeeTemplate(Engine& engine) {
  return ObjectRef{engine.world().findByPath("Templates/Frisbee")};
}

// Throws 50 frisbees from spots spread over the hall, as a busy moment of a late level.
void launchFifty(Engine& engine, std::vector<ObjectRef>& frisbees) {
  for (ObjectRef frisbee : frisbees) {
    engine.destroy(frisbee);
  }
  frisbees.clear();
  for (int i = 0; i < 50; ++i) {
    const float x = -6.0f + 0.24f * static_cast<float>(i);
    const float z = -4.0f - 0.3f * static_cast<float>(i % 17);
    ObjectRef copy =
        engine.instantiate(frisbeeTemplate(engine), glm::vec3(x, 0.8f, z), glm::quat(1, 0, 0, 0));
    engine.addForce(copy, glm::vec3((i % 2 ? -1.0f : 1.0f) * 40.0f, 95.0f, -10.0f));
    frisbees.push_back(copy);
  }
}

// One frame of "Lv10" with 50 frisbees in flight: fixed steps, the crosshair's ray cast and drag,
// every component, the labels. Frisbees are thrown again every second so they stay airborne.
void BM_LevelFrameWithFiftyFrisbees(benchmark::State& state) {
  GameSession game(GameOptions{});
  game.openFirstScene("Lv10");
  Engine& engine = game.engine();
  TimerManager::OnCount = true;
  std::vector<ObjectRef> frisbees;
  launchFifty(engine, frisbees);
  game.frame(1.0 / 60.0);
  std::uint64_t frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) {
      state.PauseTiming();
      launchFifty(engine, frisbees);
      state.ResumeTiming();
    }
    const float t = static_cast<float>(frame) / 60.0f;
    engine.overrideNextInput(
        {1, TouchPhase::Moved, {210, 400}, {6.0f * std::sin(t * 3.0f), 4.0f * std::cos(t)}, false});
    game.frame(1.0 / 60.0);
  }
  state.counters["frisbees"] = static_cast<double>(frisbees.size());
}
BENCHMARK(BM_LevelFrameWithFiftyFrisbees)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A whole 30-second level ("Lv1": its launchers throw every frisbee, nobody shoots), from the
// scene load to the end of the result panel's reveal.
void BM_SimulateWholeLevel(benchmark::State& state) {
  for (auto _ : state) {
    GameSession game(GameOptions{});
    game.openFirstScene("Lv1");
    for (int i = 0; i < 35 * 60; ++i) {
      game.frame(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(TimerManager::Allfresbe);
  }
}
BENCHMARK(BM_SimulateWholeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fb
