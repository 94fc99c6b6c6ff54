#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/sequence/sequence.h"

namespace fb {
namespace {

constexpr double kFrame = 1.0 / 60.0;

Sequence waitOnce(double seconds) {
  co_await wait(seconds);
}

Sequence finishAtOnce(int* runs) {
  ++*runs;
  co_return;
}

// Wakes every `periodFrames` frames, starting `phaseFrames` frames in.
Sequence pulse(int phaseFrames, int periodFrames) {
  co_await wait(phaseFrames * kFrame);
  for (;;) {
    co_await wait(periodFrames * kFrame);
  }
}

// A scheduler with `count` sequences waiting, of which `count / periodFrames` are due each frame
// (none at all when periodFrames is 0).
struct Population {
  Population(int count, int periodFrames) {
    for (int i = 0; i < count; ++i) {
      if (periodFrames == 0) {
        scheduler.start(owner, waitOnce(3600.0 + i * kFrame));
      } else {
        scheduler.start(owner, pulse(1 + i % periodFrames, periodFrames));
      }
    }
  }
  void frame() {
    ++frames;
    scheduler.setNow(frames * kFrame);
    scheduler.resumeDue();
  }
  SequenceScheduler scheduler;
  SequenceOwner owner;
  long frames = 0;
};

// Start (frame from the pool, run to the first wait, one queue push) and cancel, beside 10,000
// others that wait, so the pushes land in a queue of realistic depth.
void BM_StartAndCancel(benchmark::State& state) {
  Population population(10000, 0);
  SequenceOwner owner;
  for (auto _ : state) {
    population.scheduler.start(owner, waitOnce(1.0));
    owner.cancelAll();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartAndCancel);

// Starts only: 1,000 starts per iteration, cancelled outside the timed part.
void BM_StartOnly(benchmark::State& state) {
  Population population(10000, 0);
  SequenceOwner owner;
  constexpr int kBatch = 1000;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      population.scheduler.start(owner, waitOnce(1.0 + i * kFrame));
    }
    state.PauseTiming();
    owner.cancelAll();
    population.frame();  // sweeps the cancelled entries as the engine's next frame would
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_StartOnly);

// A sequence with no wait: frame from the pool, run, free; no queue push.
void BM_StartFinishing(benchmark::State& state) {
  SequenceScheduler scheduler;
  SequenceOwner owner;
  int runs = 0;
  for (auto _ : state) {
    scheduler.start(owner, finishAtOnce(&runs));
  }
  benchmark::DoNotOptimize(runs);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartFinishing);

// One frame's resumeDue(): args are the sequences alive and the frames between wakes of each
// (0: none due), so alive / period resume and wait again per frame.
void BM_ResumeDue(benchmark::State& state) {
  Population population(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    population.frame();
  }
  long due = state.range(1) == 0 ? 0 : state.range(0) / state.range(1);
  state.counters["due"] = static_cast<double>(due);
  if (due > 0) {
    state.counters["time_per_due"] =
        benchmark::Counter(static_cast<double>(due),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}
BENCHMARK(BM_ResumeDue)
    ->ArgNames({"alive", "period"})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 100})
    ->Args({100000, 1000})
    ->Args({100000, 100})
    ->Args({10000, 10})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb
