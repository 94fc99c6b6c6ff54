// Leaving a scene that holds many objects: every one is removed, its components end and its
// physics body goes. Should grow with the number of objects, not with its square.
#include <benchmark/benchmark.h>

#include "app/game_session.h"

namespace fb {
namespace {

// Plain objects at the scene root, the shape a runaway copier leaves behind.
void fillWithPlainObjects(Engine& engine, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    engine.world().create("Crate");
  }
}

// Copies of the level's frisbee: components, a collider and a physics body each, lying on the
// floor. The copies are spread over frames because a frame may make only so many objects.
void fillWithFrisbees(Engine& engine, std::int64_t count) {
  constexpr std::int64_t kPerFrame = 500;
  const ObjectRef frisbee{engine.world().findByPath("Templates/Frisbee")};
  for (std::int64_t i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % 100) * 0.5f;
    const float z = -static_cast<float>(i / 100) * 0.5f;
    engine.instantiate(frisbee, glm::vec3(x, 0.1f, z), glm::quat(1, 0, 0, 0));
    if ((i + 1) % kPerFrame == 0) {
      engine.frame(0.02);
    }
  }
  engine.frame(0.02);
}

template <void (*Fill)(Engine&, std::int64_t)>
void BM_LeaveScene(benchmark::State& state) {
  GameSession game(GameOptions{});
  std::size_t aliveBefore = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.openFirstScene("Lv1");
    Fill(game.engine(), state.range(0));
    aliveBefore = game.engine().world().objectCount();
    state.ResumeTiming();
    if (auto problem = game.engine().openSceneNow("Menu"); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
  }
  state.SetComplexityN(state.range(0));
  state.counters["objects"] = static_cast<double>(state.range(0));
  state.counters["alive_before"] = static_cast<double>(aliveBefore);
}

BENCHMARK(BM_LeaveScene<fillWithPlainObjects>)
    ->Name("BM_LeaveSceneOfPlainObjects")
    ->Arg(25'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_LeaveScene<fillWithFrisbees>)
    ->Name("BM_LeaveSceneOfFrisbees")
    ->Arg(2'500)
    ->Arg(5'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace fb
