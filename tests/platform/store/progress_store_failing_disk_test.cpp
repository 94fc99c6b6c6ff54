/*
 * Checks how a progress store behaves when its folder cannot be written or its file vanishes. The
 * fixture keeps the database in a subfolder, which the tests make unwritable, empty, or replace by
 * a plain file while a store is running. The store must go on serving values from memory, log a
 * failure once and its end once, and save everything when the disk works again. reopenedInt checks
 * the result with a second store and a log of its own, so log_ holds just the lines of the store
 * under test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "file_bytes.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "temp_folder.h"
#include "unwritable_folder.h"

namespace fb {
namespace {

using test::TempFolder;
using test::UnwritableFolder;

bool contains(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

class ProgressStoreFailingDisk : public testing::Test {
 protected:
  ProgressStoreFailingDisk() { std::filesystem::create_directory(saves_); }

  std::int32_t reopenedInt(const std::string& key) {
    DebugLog reopenLog;
    ProgressStore reopened(reopenLog, file_);
    EXPECT_FALSE(reopened.setAsideFile());
    return reopened.getInt(key);
  }

  // Replaces the save folder by a plain file of the same name: nothing can be created under it.
  void blockSaveFolder() {
    // Removes the database along with the folder, so a store that is running loses its file as
    // well as the place for a new one.
    std::filesystem::remove_all(saves_);
    test::writeBytes(saves_, "not a folder");
  }
  void unblockSaveFolder() { std::filesystem::remove(saves_); }

  TempFolder folder_;
  // These paths are built from the members above them, so the order of declaration matters.
  std::filesystem::path saves_ = folder_ / "saves";
  std::filesystem::path file_ = saves_ / "progress.db";
  DebugLog log_;
};

TEST_F(ProgressStoreFailingDisk, UnwritableFolderKeepsValuesUntilItCanBeWritten) {
  // Declared outside the block so that the store outlives the UnwritableFolder and can be closed
  // by hand before the file is reopened.
  std::optional<ProgressStore> store;
  {
    UnwritableFolder unwritable(saves_);
    // Some systems and users can write despite the permissions, and then there is no failure to
    // test.
    if (!unwritable.refusesNewFiles()) {
      GTEST_SKIP() << "this system lets the test write into a read-only folder";
    }
    store.emplace(log_, file_);
    unwritable.restoreIdentity();

    ASSERT_EQ(log_.allLines().size(), 1u);
    EXPECT_TRUE(contains(log_.allLines()[0], "cannot open " + file_.string() + " for writing"))
        << log_.allLines()[0];
    // Failing to open for writing says nothing against the content, so no file may be set aside.
    EXPECT_FALSE(store->setAsideFile());

    store->setInt("Coin", 120);
    store->flushNow();  // fails and returns
    store->setInt("Coin", 130);
    store->flushNow();
    EXPECT_EQ(store->getInt("Coin"), 130);
    EXPECT_EQ(log_.allLines().size(), 1u) << "a failing disk is reported once";

    unwritable.makeWritable();
    // Nothing changed since the failure, yet the next due tick tries again.
    const std::uint64_t before = store->handOverCount();
    store->tick(1.0);
    EXPECT_EQ(store->handOverCount(), before + 1);
    store->flushNow();
  }
  ASSERT_EQ(log_.allLines().size(), 2u);
  EXPECT_TRUE(contains(log_.allLines()[1], "saving to " + file_.string() + " works again"))
      << log_.allLines()[1];
  store.reset();
  EXPECT_EQ(reopenedInt("Coin"), 130);
}

TEST_F(ProgressStoreFailingDisk, UnwritableFolderStillLoadsTheSavedValues) {
  {
    DebugLog firstLog;
    ProgressStore first(firstLog, file_);
    first.setInt("Coin", 500);
    first.setFloat("Volume", 0.75f);
  }
  std::optional<ProgressStore> store;
  {
    UnwritableFolder unwritable(saves_);
    if (!unwritable.refusesNewFiles()) {
      GTEST_SKIP() << "this system lets the test write into a read-only folder";
    }
    store.emplace(log_, file_);
    unwritable.restoreIdentity();

    ASSERT_EQ(log_.allLines().size(), 1u);
    EXPECT_TRUE(contains(log_.allLines()[0], "cannot open " + file_.string())) << log_.allLines()[0];
    // Being unable to write must not keep the saved values from loading, although the failure is
    // logged at once.
    EXPECT_EQ(store->getInt("Coin"), 500);
    EXPECT_EQ(store->getFloat("Volume"), 0.75f);

    store->setInt("Coin", 550);
    store->flushNow();
    unwritable.makeWritable();
    store->flushNow();
  }
  store.reset();
  EXPECT_EQ(reopenedInt("Coin"), 550);
  DebugLog reopenLog;
  EXPECT_EQ(ProgressStore(reopenLog, file_).getFloat("Volume"), 0.75f);
}

TEST_F(ProgressStoreFailingDisk, FileRemovedWhileRunningIsWrittenAgainInFull) {
  {
    ProgressStore store(log_, file_);
    store.setInt("Coin", 1);
    store.setInt("StarLv1", 3);
    store.flushNow();
    // SQLite spreads the database over the main file, the -wal and the -shm. All three go, so
    // nothing of the earlier save remains on disk.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(file_.string() + suffix);
    }
    // Changes Coin alone. StarLv1 can only reach the new file if the store writes all its values
    // there, not just the changed ones.
    store.setInt("Coin", 2);
    store.flushNow();
  }
  ASSERT_EQ(log_.allLines().size(), 1u);
  EXPECT_TRUE(contains(log_.allLines()[0], file_.string() + " was removed or replaced"))
      << log_.allLines()[0];
  EXPECT_EQ(reopenedInt("Coin"), 2);
  EXPECT_EQ(reopenedInt("StarLv1"), 3) << "a key unchanged since the removal is saved again";
}

TEST_F(ProgressStoreFailingDisk, FailureIsLoggedOnceAndRecoveryOnce) {
  ProgressStore store(log_, file_);
  store.setInt("Coin", 1);
  store.flushNow();

  blockSaveFolder();
  for (std::int32_t coin = 2; coin <= 5; ++coin) {
    store.setInt("Coin", coin);
    store.flushNow();
  }
  EXPECT_EQ(store.getInt("Coin"), 5);
  std::vector<std::string> lines = log_.allLines();
  // Four failed flushes leave two lines: one for the lost file and one for the failed save.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(contains(lines[0], "was removed or replaced")) << lines[0];
  EXPECT_TRUE(contains(lines[1], "cannot save to " + file_.string())) << lines[1];
  // Four changes to the same key count as one value, because only the newest is kept.
  EXPECT_TRUE(contains(lines[1], "keeping 1 value in memory")) << lines[1];

  unblockSaveFolder();
  // No setter was called since the last failure; the flush must save the 5 that was kept.
  store.flushNow();
  lines = log_.allLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(contains(lines[2], "works again")) << lines[2];
  store.setInt("GunsLv", 4);
  store.flushNow();
  // An ordinary save after the recovery must not report it again.
  EXPECT_EQ(log_.allLines().size(), 3u);
  EXPECT_EQ(reopenedInt("Coin"), 5);
  EXPECT_EQ(reopenedInt("GunsLv"), 4);
}

TEST_F(ProgressStoreFailingDisk, ExitWhileFailingSaysWhatWasLost) {
  {
    ProgressStore store(log_, file_);
    store.flushNow();
    store.setInt("Coin", 1);
    store.setInt("GunsLv", 2);
    // Hands over the first two values, whose write may or may not finish before the folder is
    // blocked. Coin 3 comes after that, so the closing store surely has something it cannot save.
    // Earlier lines can vary, and only the last one is checked.
    store.requestFlush();
    blockSaveFolder();
    store.setInt("Coin", 3);
  }
  const std::vector<std::string> lines = log_.allLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(contains(lines.back(), "could not be saved to " + file_.string() + " before exit"))
      << lines.back();
}

}  // namespace
}  // namespace fb
