/*
 * Checks that a progress store notices rows that no longer match their checksums and falls back on
 * its backup. Several tests call saveWithBackup first, then change the database or the backup from
 * outside, through SqliteFile or plain file calls, and open a new store on the result. That store
 * is judged by setAsideFile, by the values it returns and by the lines in its log. Stores sit in
 * inner scopes where the next step needs their values on disk, because destruction saves what was
 * set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "file_bytes.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "sqlite_file.h"
#include "temp_folder.h"

namespace fb {
namespace {

using test::readBytes;
using test::SqliteFile;
using test::TempFolder;

bool contains(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

class ProgressStoreChecksum : public testing::Test {
 protected:
  // Coin 5 in the file and in its backup, as after a second start.
  void saveWithBackup() {
    // The first store saves Coin when it is destroyed at the end of its statement. The second
    // start finds a sound file and makes the backup from it.
    DebugLog log;
    { ProgressStore(log, file_).setInt("Coin", 5); }
    { ProgressStore store(log, file_); }
    ASSERT_TRUE(std::filesystem::exists(backup_));
    ASSERT_TRUE(log.allLines().empty()) << log.allLines().front();
  }

  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "progress.db";
  std::filesystem::path backup_ = folder_ / "progress.db.backup";
};

TEST_F(ProgressStoreChecksum, EveryWrittenRowCarriesAChecksum) {
  DebugLog log;
  ProgressStore store(log, file_);
  store.setInt("Coin", 85);
  store.setFloat("Percent", 40.5f);
  store.flushNow();
  SqliteFile sqlite(file_);
  EXPECT_EQ(sqlite.rows("SELECT count(*) FROM progress WHERE typeof(checksum) = 'integer'"),
            std::vector<std::string>{"2"});
}

TEST_F(ProgressStoreChecksum, FileOfAnEarlierBuildLoadsAndGainsChecksums) {
  // This table has no checksum column. SQLite cannot hold a NaN and keeps NULL in its place, so
  // the row with a NULL float_value has to load as NaN.
  SqliteFile(file_).execute(
      "PRAGMA application_id = 1178751824; PRAGMA user_version = 1;"
      "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
      " int_value INTEGER, float_value REAL);"
      "INSERT INTO progress VALUES('Coin', 1, 250, NULL), ('Volume', 2, NULL, 0.25),"
      " ('Zero', 2, NULL, 0), ('NaN', 2, NULL, NULL)");
  DebugLog log;
  {
    ProgressStore store(log, file_);
    EXPECT_EQ(store.getInt("Coin"), 250);
    EXPECT_EQ(store.getFloat("Volume"), 0.25f);
  }
  SqliteFile sqlite(file_);
  // No setter was called, so opening and closing alone must have given all four rows a checksum,
  // even the two that were not read.
  EXPECT_EQ(sqlite.rows("SELECT count(*) FROM progress WHERE typeof(checksum) = 'integer'"),
            std::vector<std::string>{"4"});
  ProgressStore reopened(log, file_);
  EXPECT_FALSE(reopened.setAsideFile());
  EXPECT_EQ(reopened.getInt("Coin"), 250);
  EXPECT_TRUE(std::isnan(reopened.getFloat("NaN")));
  EXPECT_TRUE(log.allLines().empty()) << log.allLines().front();
}

TEST_F(ProgressStoreChecksum, RowWithoutAChecksumIsTakenAsItIs) {
  saveWithBackup();
  SqliteFile(file_).execute("INSERT INTO progress(key, type, int_value) VALUES('GunsLv', 1, 3)");
  DebugLog log;
  ProgressStore store(log, file_);
  EXPECT_FALSE(store.setAsideFile());
  EXPECT_EQ(store.getInt("GunsLv"), 3);
  EXPECT_TRUE(log.allLines().empty()) << log.allLines().front();
}

TEST_F(ProgressStoreChecksum, ChangedValueIsDetectedAndTheBackupRestored) {
  saveWithBackup();
  const std::string backupBytes = readBytes(backup_);
  // The row keeps the checksum made for 5, which no longer fits the 7.
  SqliteFile(file_).execute("UPDATE progress SET int_value = 7 WHERE key = 'Coin'");
  DebugLog log;
  {
    ProgressStore store(log, file_);
    ASSERT_TRUE(store.setAsideFile());
    EXPECT_EQ(store.getInt("Coin"), 5);
    // Goes into the file restored from the backup. The reopening below must find 6, not the
    // restored 5 or the edited 7, and must have nothing to log.
    store.setInt("Coin", 6);
  }
  ASSERT_EQ(log.allLines().size(), 1u);
  EXPECT_TRUE(contains(log.allLines()[0], "1 value fails its checksum")) << log.allLines()[0];
  EXPECT_TRUE(contains(log.allLines()[0], "restored 1 values from its backup of ")) << log.allLines()[0];

  DebugLog reopenLog;
  ProgressStore reopened(reopenLog, file_);
  EXPECT_EQ(reopened.getInt("Coin"), 6);
  EXPECT_TRUE(reopenLog.allLines().empty()) << reopenLog.allLines().front();
}

TEST_F(ProgressStoreChecksum, BadBackupIsNeitherUsedNorReplaced) {
  saveWithBackup();
  std::string damaged = readBytes(backup_);
  // With both copies bad there is nothing to restore, so Coin reads 0, and the half backup must
  // stay on disk byte for byte.
  damaged.resize(damaged.size() / 2);
  test::writeBytes(backup_, damaged);
  SqliteFile(file_).execute("UPDATE progress SET int_value = 7 WHERE key = 'Coin'");
  DebugLog log;
  {
    ProgressStore store(log, file_);
    ASSERT_TRUE(store.setAsideFile());
    EXPECT_EQ(store.getInt("Coin"), 0);
  }
  ASSERT_EQ(log.allLines().size(), 1u);
  EXPECT_TRUE(contains(log.allLines()[0], "starting with no saved progress")) << log.allLines()[0];
  EXPECT_TRUE(readBytes(backup_) == damaged);
}

TEST_F(ProgressStoreChecksum, EmptiedFileIsRestoredFromTheBackup) {
  saveWithBackup();
  // SQLite takes a file of zero bytes for a new, empty database, so the backup is what tells this
  // case from a first launch.
  std::filesystem::resize_file(file_, 0);
  DebugLog log;
  ProgressStore store(log, file_);
  ASSERT_TRUE(store.setAsideFile());
  EXPECT_EQ(store.getInt("Coin"), 5);
  ASSERT_EQ(log.allLines().size(), 1u);
  EXPECT_TRUE(contains(log.allLines()[0], "it is empty, though its backup holds saved progress"))
      << log.allLines()[0];
}

TEST_F(ProgressStoreChecksum, BackupIsRefreshedAtEachStartThatFindsTheFileSound) {
  saveWithBackup();
  // At this start the file still holds 5, and 9 is saved on closing. The next start is the one
  // that carries 9 into the backup.
  DebugLog log;
  { ProgressStore(log, file_).setInt("Coin", 9); }
  { ProgressStore store(log, file_); }
  SqliteFile backup(backup_);
  EXPECT_EQ(backup.rows("SELECT int_value FROM progress WHERE key = 'Coin'"), std::vector<std::string>{"9"});
}

}  // namespace
}  // namespace fb
