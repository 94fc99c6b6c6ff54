/*
 * Checks what ProgressStore does on opening when a crash has left a SQLite write-ahead log beside
 * the database. The fixture produces such a pair by copying the files of a running store, and the
 * tests leave the -wal whole, cut it short or flip a bit in it before opening a store on the copy.
 * The Coin value tells how much was replayed: 3 for all, 2 without the last transaction, 1 for the
 * database alone. Incomplete frames must pass silently, while damage must be logged once and a
 * copy of the -wal kept.
 */
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "temp_folder.h"

namespace fb {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
  file += suffix;
  return file;
}

class ProgressStoreWal : public testing::Test {
 protected:
  // The files as a crash would leave them: Coin 1 in the database itself, then Coin 2 and Coin 3
  // committed to the -wal only.
  void crashAfterTwoCommits() {
    const std::filesystem::path running = folder_ / "running.db";
    {
      DebugLog log;
      ProgressStore first(log, running);
      first.setInt("Coin", 1);
    }
    DebugLog log;
    ProgressStore store(log, running);
    for (const std::int32_t coin : {2, 3}) {
      store.setInt("Coin", coin);
      // Flushing each value makes two transactions; otherwise Coin 3 could replace Coin 2 before
      // either was saved.
      store.flushNow();
    }
    // Copied while store is still open: closing the last connection lets SQLite move the -wal into
    // the database and delete it.
    writeBytes(file_, readBytes(running));
    writeBytes(wal_, readBytes(withSuffix(running, "-wal")));
  }

  std::vector<std::string> asideCopies() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("progress.db-wal.broken-", 0) == 0) {
        names.push_back(name);
      }
    }
    return names;
  }

  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "progress.db";
  std::filesystem::path wal_ = withSuffix(file_, "-wal");
};

TEST_F(ProgressStoreWal, IntactWalAfterACrashIsReplayedWithoutAWord) {
  crashAfterTwoCommits();
  DebugLog log;
  ProgressStore store(log, file_);
  EXPECT_EQ(store.getInt("Coin"), 3);
  // The message is evaluated only on failure, when there is a line for front() to return.
  EXPECT_TRUE(log.allLines().empty()) << log.allLines().front();
  EXPECT_TRUE(asideCopies().empty());
}

// A kill in the middle of writing a transaction leaves its frames incomplete: the transaction
// never committed, and dropping it is no damage.
TEST_F(ProgressStoreWal, TransactionCutShortByACrashIsDroppedWithoutAWord) {
  crashAfterTwoCommits();
  std::string wal = readBytes(wal_);
  wal.resize(wal.size() - 100);  // into the last frame, the one that commits Coin 3
  writeBytes(wal_, wal);
  DebugLog log;
  ProgressStore store(log, file_);
  EXPECT_EQ(store.getInt("Coin"), 2);
  EXPECT_TRUE(log.allLines().empty()) << log.allLines().front();
  EXPECT_TRUE(asideCopies().empty());
}

TEST_F(ProgressStoreWal, DamagedWalIsReportedAndACopyKeptAside) {
  crashAfterTwoCommits();
  std::string wal = readBytes(wal_);
  ASSERT_GT(wal.size(), kWalHeaderBytes + kFrameHeaderBytes + 200);
  // Byte 32 + 24 + 150 = 206. Frame checksums build on the ones before, so one flipped bit here
  // invalidates the later frames too and leaves Coin at 1.
  wal[kWalHeaderBytes + kFrameHeaderBytes + 150] ^= 0x01;  // inside the first frame's page
  writeBytes(wal_, wal);

  DebugLog log;
  {
    ProgressStore store(log, file_);
    EXPECT_EQ(store.getInt("Coin"), 1) << "SQLite replays nothing after a damaged frame";
    EXPECT_FALSE(store.setAsideFile()) << "the database itself is sound";
  }
  const std::vector<std::string> copies = asideCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(readBytes(folder_ / copies[0]) == wal) << "the copy keeps the damaged bytes";
  const std::vector<std::string> lines = log.allLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(wal_.string() + " is damaged"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find((folder_ / copies[0]).string()), std::string::npos) << lines[0];
}

TEST_F(ProgressStoreWal, WalWithADamagedHeaderIsReportedAndKeptAside) {
  crashAfterTwoCommits();
  std::string wal = readBytes(wal_);
  // Bytes 8 to 11 hold it big-endian, so 4096 would become 1,052,672, and the header checksum no
  // longer matches either.
  wal[9] ^= 0x10;  // the page size
  writeBytes(wal_, wal);

  DebugLog log;
  { ProgressStore store(log, file_); }
  ASSERT_EQ(asideCopies().size(), 1u);
  ASSERT_EQ(log.allLines().size(), 1u);
  EXPECT_NE(log.allLines()[0].find("is damaged"), std::string::npos) << log.allLines()[0];
}

}  // namespace
}  // namespace fb
