/*
 * Checks what a progress store keeps across restarts, how its SQLite file looks from outside, and
 * when changes leave memory. Values enter through setInt and setFloat and move on by tick,
 * requestFlush, flushNow or the destructor. After flushNow or destruction the tests read them back
 * through a second store or SqliteFile. After tick and requestFlush they look only at
 * handOverCount, since a hand-over alone does not mean that the write has finished.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "sqlite_file.h"
#include "temp_folder.h"

namespace fb {
namespace {

using test::SqliteFile;
using test::TempFolder;

class ProgressStorePersistence : public testing::Test {
 protected:
  // Opens file_ afresh and demands a clean start: nothing set aside and nothing logged. The first
  // store should be closed by then, so that its last values are on disk.
  std::vector<StoredValue> reopenedValues() {
    DebugLog reopenLog;
    ProgressStore reopened(reopenLog, file_);
    EXPECT_FALSE(reopened.setAsideFile());
    EXPECT_TRUE(reopenLog.allLines().empty());
    return reopened.values();
  }

  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "progress.db";
  DebugLog log_;
};

TEST_F(ProgressStorePersistence, FirstLaunchReadsZeroAndWritesNothing) {
  {
    ProgressStore store(log_, file_);
    EXPECT_EQ(store.getInt("Coin"), 0);
    EXPECT_EQ(store.getFloat("Percent"), 0.0f);
    EXPECT_FALSE(store.setAsideFile());
  }
  EXPECT_TRUE(log_.allLines().empty());
  EXPECT_TRUE(reopenedValues().empty());
}

TEST_F(ProgressStorePersistence, ValuesSurviveReopening) {
  // The extremes of the format: a rounded fraction, a tiny negative number, the smallest
  // subnormal, the largest finite value and both infinities.
  const float floats[] = {0.1f,
                          -1.0e-30f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  const std::int32_t ints[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1,
                               std::numeric_limits<std::int32_t>::max()};
  {
    ProgressStore store(log_, file_);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
      store.setFloat("Float" + std::to_string(i), floats[i]);
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) {
      store.setInt("Int" + std::to_string(i), ints[i]);
    }
    store.setFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("MinusZero", -0.0f);
    store.setInt("Changed type", 5);
    // The second call replaces the int under the same key. After reopening, the key must read as a
    // float, give 0 as an int, and count once.
    store.setFloat("Changed type", 1.5f);
  }
  DebugLog reopenLog;
  ProgressStore reopened(reopenLog, file_);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // Comparing bits demands an exact round trip through the REAL column, which is wider than a
    // float.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.getFloat("Float" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(floats[i]))
        << i;
  }
  for (std::size_t i = 0; i < std::size(ints); ++i) {
    EXPECT_EQ(reopened.getInt("Int" + std::to_string(i)), ints[i]) << i;
  }
  // A NaN is unequal to everything, itself included, so it cannot go through EXPECT_EQ.
  EXPECT_TRUE(std::isnan(reopened.getFloat("NotANumber")));
  EXPECT_EQ(reopened.getFloat("MinusZero"), 0.0f) << "SQLite keeps the value, not the sign of zero";
  EXPECT_EQ(reopened.getFloat("Changed type"), 1.5f);
  EXPECT_EQ(reopened.getInt("Changed type"), 0);
  // 6 floats, 5 ints, and the three keys NotANumber, MinusZero and Changed type make 14.
  EXPECT_EQ(reopened.values().size(), std::size(floats) + std::size(ints) + 3);
}

TEST_F(ProgressStorePersistence, FileIsOneWalTableReadableWithSqlite) {
  ProgressStore store(log_, file_);
  store.setInt("Coin", 85);
  store.setFloat("Percent", 40.5f);
  store.flushNow();

  SqliteFile sqlite(file_);
  // Type 1 marks an int and 2 a float; the column of the other type stays NULL.
  EXPECT_EQ(sqlite.rows("SELECT key, type, int_value, float_value FROM progress ORDER BY key"),
            (std::vector<std::string>{"Coin|1|85|NULL", "Percent|2|NULL|40.5"}));
  EXPECT_EQ(sqlite.rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  EXPECT_EQ(sqlite.rows("PRAGMA user_version"), std::vector<std::string>{"1"});
  EXPECT_NE(sqlite.rows("PRAGMA application_id"), std::vector<std::string>{"0"});
}

// The test edits the file behind the store's back: a key the store wrote again would lose the edit.
TEST_F(ProgressStorePersistence, OnlyChangedKeysAreWritten) {
  ProgressStore store(log_, file_);
  store.setInt("Coin", 1);
  store.setInt("GunsLv", 2);
  store.setFloat("Volume", 0.5f);
  store.flushNow();
  SqliteFile sqlite(file_);
  // Both rows are edited so that they can be told apart afterwards: Coin is set to a new value and
  // must replace its 999, while GunsLv must keep it.
  sqlite.execute("UPDATE progress SET int_value = 999 WHERE key IN ('GunsLv', 'Coin')");

  store.setInt("Coin", 5);
  store.setInt("GunsLv", 2);  // the value it already holds: not a change
  store.flushNow();

  EXPECT_EQ(sqlite.rows("SELECT key, int_value FROM progress WHERE type = 1 ORDER BY key"),
            (std::vector<std::string>{"Coin|5", "GunsLv|999"}));
}

TEST_F(ProgressStorePersistence, TickHandsOverAtMostOncePerSecond) {
  ProgressStore store(log_, file_);
  const StoreKey coin = store.key("Coin");
  store.setInt(coin, 10);
  // The value is already pending, yet neither this tick nor the one at 0.5 is due; the first
  // hand-over comes at 1.0.
  store.tick(0.0);
  store.tick(0.5);
  EXPECT_EQ(store.handOverCount(), 0u);
  store.tick(1.0);
  EXPECT_EQ(store.handOverCount(), 1u);

  store.setInt(coin, 20);
  store.tick(1.5);
  // The second runs from the last hand-over at 1.0, so 1.99 is too early and 2.0 is exactly due.
  store.tick(1.99);
  EXPECT_EQ(store.handOverCount(), 1u);
  store.tick(2.0);
  EXPECT_EQ(store.handOverCount(), 2u);

  // Although 3 seconds have passed, a tick without changes must not raise the count.
  store.tick(5.0);  // nothing changed: nothing to hand over
  EXPECT_EQ(store.handOverCount(), 2u);
  store.setInt(coin, 30);
  store.tick(5.1);  // more than a second since the last hand-over
  EXPECT_EQ(store.handOverCount(), 3u);

  store.setInt(coin, 40);
  // 0.2 lies before the last hand-over at 5.1. Waiting for the clock to pass 6.1 would hold back
  // saving for almost six seconds.
  store.tick(0.2);  // a clock that restarted counts as due
  EXPECT_EQ(store.handOverCount(), 4u);
}

TEST_F(ProgressStorePersistence, RequestFlushHandsOverAtOnceAndFlushNowMakesItDurable) {
  ProgressStore store(log_, file_);
  store.setInt("Coin", 300);
  // Needs no tick and no elapsed second; the count rises before the call returns.
  store.requestFlush();
  EXPECT_EQ(store.handOverCount(), 1u);
  store.requestFlush();  // nothing new
  EXPECT_EQ(store.handOverCount(), 1u);

  store.setInt("Coin", 310);
  // The file is queried right after this call, so it must not return before 310 is committed.
  store.flushNow();
  SqliteFile sqlite(file_);
  EXPECT_EQ(sqlite.rows("SELECT int_value FROM progress WHERE key = 'Coin'"),
            std::vector<std::string>{"310"});
}

TEST_F(ProgressStorePersistence, MissingParentFoldersAreCreated) {
  // Changes the member itself, so that reopenedValues opens the same nested path. Neither "save"
  // nor "slot 1" has been created at this point.
  file_ = folder_ / "save" / "slot 1" / "progress.db";
  {
    ProgressStore store(log_, file_);
    store.setInt("Coin", 7);
  }
  EXPECT_TRUE(log_.allLines().empty());
  const std::vector<StoredValue> values = reopenedValues();
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].intValue, 7);
}

}  // namespace
}  // namespace fb
