/*
 * Times an integer store under string keys: access through resolved handles and by name, the
 * handing over of changed keys, and the per-frame tick. The read and write benchmarks build the
 * store from a log alone, while the flush and tick ones give it a file in a temporary folder. Keys
 * are resolved before each timed loop, so that cost stays out of the figures.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"

namespace fb {
namespace {

constexpr int kKeys = 100;

// Element i is the handle of "StarLv" plus i, so keys[42] and the name "StarLv42" reach the same
// entry.
std::vector<StoreKey> resolveKeys(ProgressStore& store) {
  std::vector<StoreKey> keys;
  for (int i = 0; i < kKeys; ++i) {
    keys.push_back(store.key("StarLv" + std::to_string(i)));
  }
  return keys;
}

// A store on a real file in a fresh folder, removed afterwards.
class StoreOnDisk {
 public:
  StoreOnDisk() : folder_(makeFolder()), store_(std::in_place, log_, folder_ / "progress.db") {}
  ~StoreOnDisk() {
    // Ends the store while its folder still exists; left to member destruction, it would go only
    // after the removal below.
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ProgressStore& store() { return *store_; }

 private:
  static std::filesystem::path makeFolder() {
    std::string pattern = "/tmp/frisbee_store_bench_XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                              : std::filesystem::path("/tmp");
  }

  // Declaration order matters: the store is built from the log and the folder, so both come first.
  DebugLog log_;
  std::filesystem::path folder_;
  std::optional<ProgressStore> store_;
};

void BM_ReadThroughHandle(benchmark::State& state) {
  DebugLog log;
  ProgressStore store(log);
  const std::vector<StoreKey> keys = resolveKeys(store);
  store.setInt(keys[42], 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt(keys[42]));
  }
}
BENCHMARK(BM_ReadThroughHandle);

void BM_WriteThroughHandle(benchmark::State& state) {
  DebugLog log;
  ProgressStore store(log);
  const std::vector<StoreKey> keys = resolveKeys(store);
  std::int32_t value = 0;
  for (auto _ : state) {
    store.setInt(keys[42], ++value);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WriteThroughHandle);

void BM_ReadByName(benchmark::State& state) {
  DebugLog log;
  ProgressStore store(log);
  resolveKeys(store);
  store.setInt("StarLv42", 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt("StarLv42"));
  }
}
BENCHMARK(BM_ReadByName);

// The frame that hands over: only requestFlush is timed, the 100 writes before it are not.
void BM_HandOverOf100ChangedKeys(benchmark::State& state) {
  StoreOnDisk disk;
  ProgressStore& store = disk.store();
  const std::vector<StoreKey> keys = resolveKeys(store);
  std::int32_t value = 0;
  for (auto _ : state) {
    // A new value each round makes all 100 keys differ from what the last round left.
    ++value;
    for (const StoreKey key : keys) {
      store.setInt(key, value);
    }
    const auto start = std::chrono::steady_clock::now();
    store.requestFlush();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  store.flushNow();
}
// The count is fixed because manual time sees only the hand-over; 2000 rounds already mean 200,000
// untimed writes per repetition.
BENCHMARK(BM_HandOverOf100ChangedKeys)->UseManualTime()->Iterations(2000)->Repetitions(5);

// The common frame: tick with nothing due.
void BM_TickNotDue(benchmark::State& state) {
  StoreOnDisk disk;
  ProgressStore& store = disk.store();
  const std::vector<StoreKey> keys = resolveKeys(store);
  store.setInt(keys[0], 1);
  store.tick(1.0);
  double seconds = 1.0;
  for (auto _ : state) {
    // Time creeps forward by a nanosecond, so a million ticks advance it by only a millisecond.
    seconds += 1e-9;
    store.tick(seconds);
  }
}
BENCHMARK(BM_TickNotDue);

}  // namespace
}  // namespace fb
