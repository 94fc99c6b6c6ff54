#include <gtest/gtest.h>

#include <deque>
#include <thread>

#include "platform/log/debug_log.h"
#include "platform/store/key_table.h"
#include "platform/store/open_progress_file.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_writer.h"
#include "temp_folder.h"

namespace fb {
namespace {

// Sizes for ThreadSanitizer as much as for the count: every value crosses the writer's inbox.
constexpr int kProducers = 4;
constexpr int kKeysPerProducer = 25;
constexpr int kRoundsPerProducer = 2000;  // 4 x 25 x 2000 = 200,000 values

// Hand-overs come from the game thread only, but the writer's inbox is a mutex-guarded queue that
// must keep every entry and each producer's order whoever calls it: several producers at once,
// each handing over its keys with rising values, and waiting now and then as flushNow does.
TEST(ProgressStoreThreads, ValuesFromSeveralProducersAreAllSavedInTheirOrder) {
  test::TempFolder folder;
  const std::filesystem::path file = folder / "progress.db";
  DebugLog log;
  KeyTable keys;  // filled before the producers start; read-only afterwards
  for (int producer = 0; producer < kProducers; ++producer) {
    for (int key = 0; key < kKeysPerProducer; ++key) {
      keys.indexOf("P" + std::to_string(producer) + ".K" + std::to_string(key));
    }
  }
  ProgressFileOpening opening = openProgressFile(file, log, WhenUnwritable::LoadWhatCanBeRead);
  ASSERT_TRUE(opening.database);
  {
    StoreWriter writer(log, file, std::move(opening.database), {});
    std::vector<std::thread> producers;
    for (int producer = 0; producer < kProducers; ++producer) {
      producers.emplace_back([&, producer] {
        std::vector<StoreEntry> staged;
        for (int round = 1; round <= kRoundsPerProducer; ++round) {
          for (int key = 0; key < kKeysPerProducer; ++key) {
            const auto index = static_cast<std::uint32_t>(producer * kKeysPerProducer + key);
            staged.push_back({index, keys.name(index), TypedValue::ofInt(round * 1000 + key)});
          }
          const std::uint64_t number = writer.handOver(staged);
          if (round % 250 == 0) {
            writer.waitUntilAttempted(number);
          }
        }
      });
    }
    for (std::thread& producer : producers) {
      producer.join();
    }
  }
  EXPECT_TRUE(log.allLines().empty()) << log.allLines().front();
  DebugLog reopenLog;
  ProgressStore reopened(reopenLog, file);
  ASSERT_EQ(reopened.values().size(), static_cast<std::size_t>(kProducers * kKeysPerProducer));
  for (std::uint32_t index = 0; index < keys.size(); ++index) {
    EXPECT_EQ(reopened.getInt(keys.name(index)),
              kRoundsPerProducer * 1000 + static_cast<int>(index) % kKeysPerProducer)
        << keys.name(index);
  }
}

// The game thread writing and ticking flat out while the writer saves behind it.
TEST(ProgressStoreThreads, GameThreadWritingEveryFrameLosesNothing) {
  test::TempFolder folder;
  const std::filesystem::path file = folder / "progress.db";
  constexpr int kFrames = 100000;  // three keys a frame: 300,000 values written
  DebugLog log;
  {
    ProgressStore store(log, file);
    const StoreKey coin = store.key("Coin");
    const StoreKey stars = store.key("Stars");
    const StoreKey time = store.key("Time");
    for (int frame = 1; frame <= kFrames; ++frame) {
      store.setInt(coin, frame);
      store.setInt(stars, frame % 4);
      store.setFloat(time, static_cast<float>(frame) * 0.5f);
      store.tick(frame * 0.05);
      if (frame % 10000 == 0) {
        store.requestFlush();
      }
    }
  }
  ProgressStore reopened(log, file);
  EXPECT_EQ(reopened.getInt("Coin"), kFrames);
  EXPECT_EQ(reopened.getInt("Stars"), kFrames % 4);
  EXPECT_EQ(reopened.getFloat("Time"), static_cast<float>(kFrames) * 0.5f);
  EXPECT_TRUE(log.allLines().empty()) << log.allLines().front();
}

}  // namespace
}  // namespace fb
