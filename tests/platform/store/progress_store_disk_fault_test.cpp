/*
 * Makes single disk operations fail while a progress store saves or closes, and checks that
 * committed values survive and that saving resumes. For one kind of fault, operationsOfOneFlush
 * first counts without any fault how many such operations a flush and a closing make. The test
 * then replays the same scenario once for each of them and lets the nth fail. arm has to come
 * after storeWithChanges, or the set-up would use up the count, and clear has to come before the
 * steps that must succeed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <iostream>
#include <map>

#include "faulty_disk.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "temp_folder.h"

namespace fb {
namespace {

using test::FaultyDisk;
using test::TempFolder;
using Operation = FaultyDisk::Operation;
using Persistence = FaultyDisk::Persistence;
using Error = FaultyDisk::Error;

constexpr int kKeys = 40;

std::string keyName(int i) {
  return "StarLv" + std::to_string(i);
}

// Every key i holds base + i.
void setAll(ProgressStore& store, std::int32_t base) {
  // Coin carries the base itself, so reading this one key tells which state a file holds: 100 for
  // the first save, 200 or more for later ones.
  store.setInt("Coin", base);
  for (int i = 0; i < kKeys; ++i) {
    store.setInt(keyName(i), base + i);
  }
}

// The Coin value the file holds, read past the faulty disk, or -1 when it cannot be read whole.
std::int32_t coinOnTheRealDisk(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::int32_t coin = -1;
  // Naming the "unix" VFS bypasses whichever one is the default. Reading only, the check cannot
  // alter the file under test.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT int_value FROM progress WHERE key = 'Coin'", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      coin = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "PRAGMA integrity_check", nullptr, nullptr, nullptr);
  }
  // Called after a failed open as well, since SQLite can hand out a handle that still needs
  // closing.
  sqlite3_close_v2(db);
  return coin;
}

int linesContaining(const DebugLog& log, const std::string& part) {
  int count = 0;
  for (const std::string& line : log.allLines()) {
    count += line.find(part) != std::string::npos ? 1 : 0;
  }
  return count;
}

struct FaultKind {
  Operation operation;
  Persistence persistence;
  Error error;
};

std::string describe(const FaultKind& kind, int nth) {
  static const char* operations[] = {"write", "sync", "truncate"};
  // The enumerator's number picks the word, so the table must follow the order in which Operation
  // declares write, sync and truncate.
  return std::string(operations[static_cast<int>(kind.operation)]) + " " + std::to_string(nth) +
         (kind.persistence == Persistence::Once ? " once" : " for good") +
         (kind.error == Error::DiskFull ? ", disk full" : ", I/O error");
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FaultKind& kind, std::ostream* out) {
  *out << describe(kind, 0);
}

struct Totals {
  int cases = 0;
  int failuresInjected = 0;
};
// Shared by all parameter cases, so the line printed at the end of each shows running sums.
Totals totals;

class ProgressStoreDiskFault : public testing::TestWithParam<FaultKind> {
 protected:
  // A file holding base 100, then a store with base 200 in memory: what one flush carries.
  std::unique_ptr<ProgressStore> storeWithChanges(TempFolder& folder, DebugLog& log) {
    // The temporary store is destroyed at the end of its block, which puts base 100 on disk before
    // the second store opens. The 200s stay in memory until the caller flushes.
    const std::filesystem::path file = folder / "progress.db";
    { setAll(*std::make_unique<ProgressStore>(log, file), 100); }
    auto store = std::make_unique<ProgressStore>(log, file);
    setAll(*store, 200);
    return store;
  }

  // How many operations of the kind one flush of the changes makes, and closing the store after.
  std::pair<int, int> operationsOfOneFlush(Operation operation) {
    TempFolder folder;
    DebugLog log;
    std::unique_ptr<ProgressStore> store = storeWithChanges(folder, log);
    // Drops what the set-up counted, so that only the flush is measured; the second reset does the
    // same for closing.
    disk_.resetCounts();
    store->flushNow();
    const int flush = disk_.count(operation);
    disk_.resetCounts();
    store.reset();
    return {flush, disk_.count(operation)};
  }

  // A fixture member, so it outlives the stores that the test body creates.
  FaultyDisk disk_;
};

TEST_P(ProgressStoreDiskFault, EveryFailingOperationOfAFlushKeepsTheFileAndIsRetried) {
  const FaultKind kind = GetParam();
  const int before = disk_.failuresInjected();
  const auto [inFlush, inClose] = operationsOfOneFlush(kind.operation);
  // A flush that writes nothing would leave the loop below empty and the test would pass without a
  // check. Syncs and truncates may well number 0, and then their loops are skipped.
  if (kind.operation == Operation::Write) {
    ASSERT_GT(inFlush, 0);
  }
  for (int nth = 1; nth <= inFlush; ++nth) {
    SCOPED_TRACE(describe(kind, nth));
    TempFolder folder;
    const std::filesystem::path file = folder / "progress.db";
    DebugLog log;
    std::unique_ptr<ProgressStore> store = storeWithChanges(folder, log);
    disk_.arm(kind.operation, nth, kind.persistence, kind.error);
    store->flushNow();
    // The game plays on: a second of frames, changing a value each frame.
    for (int frame = 1; frame <= 60; ++frame) {
      // Coin runs from 201 to 260 while the clock goes from 0.1 to 6.0 seconds, so several
      // hand-overs fall due while the fault is armed.
      store->setInt("Coin", 200 + frame);
      store->tick(0.1 * frame);
    }
    store->flushNow();
    // Memory must hold the latest values whatever the disk does; the last key still has 200 + 39 =
    // 239.
    EXPECT_EQ(store->getInt("Coin"), 260);
    EXPECT_EQ(store->getInt(keyName(kKeys - 1)), 200 + kKeys - 1);
    const std::int32_t coin = coinOnTheRealDisk(file);
    // 100 is the state before the flush, 200 and up one of the states after it. The -1 of an
    // unreadable file fails here.
    EXPECT_TRUE(coin == 100 || coin >= 200) << "the file holds a state it had: " << coin;
    EXPECT_EQ(linesContaining(log, "cannot save"), 1) << "a failing disk is reported once";

    disk_.clear();
    // Nothing is set after the fault is cleared, so this flush has to save what is left from the
    // failed attempts.
    store->flushNow();
    EXPECT_EQ(coinOnTheRealDisk(file), 260) << "saving resumes once the disk works";
    EXPECT_EQ(linesContaining(log, "works again"), linesContaining(log, "cannot save"));
    store.reset();
    EXPECT_EQ(linesContaining(log, "not a progress database"), 0);

    DebugLog reopenLog;
    ProgressStore reopened(reopenLog, file);
    EXPECT_EQ(reopened.getInt("Coin"), 260);
    EXPECT_EQ(reopened.getInt(keyName(3)), 203);
    EXPECT_TRUE(reopenLog.allLines().empty()) << reopenLog.allLines().front();
  }
  for (int nth = 1; nth <= inClose; ++nth) {
    SCOPED_TRACE("closing: " + describe(kind, nth));
    TempFolder folder;
    const std::filesystem::path file = folder / "progress.db";
    DebugLog log;
    std::unique_ptr<ProgressStore> store = storeWithChanges(folder, log);
    // The values are committed before the fault is armed, so the failure hits the work done on
    // closing.
    store->flushNow();
    disk_.arm(kind.operation, nth, kind.persistence, kind.error);
    store.reset();
    disk_.clear();
    DebugLog reopenLog;
    ProgressStore reopened(reopenLog, file);
    EXPECT_EQ(reopened.getInt("Coin"), 200) << "a failed checkpoint leaves the commit in the -wal";
    EXPECT_TRUE(reopenLog.allLines().empty()) << reopenLog.allLines().front();
  }
  totals.cases += inFlush + inClose;
  totals.failuresInjected += disk_.failuresInjected() - before;
  std::cout << describe(kind, 0) << ": " << inFlush << " in the flush, " << inClose << " in closing; "
            << totals.cases << " cases and " << totals.failuresInjected << " failed calls so far\n";
}

// Three operations, two persistences and two errors give 12 kinds, each run as a separate case.
std::vector<FaultKind> everyKind() {
  std::vector<FaultKind> kinds;
  for (const Operation operation : {Operation::Write, Operation::Sync, Operation::Truncate}) {
    for (const Persistence persistence : {Persistence::Once, Persistence::ForGood}) {
      for (const Error error : {Error::IoError, Error::DiskFull}) {
        kinds.push_back({operation, persistence, error});
      }
    }
  }
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(Faults, ProgressStoreDiskFault, testing::ValuesIn(everyKind()),
                         [](const testing::TestParamInfo<FaultKind>& param) {
                           std::string name = describe(param.param, 0);
                           for (char& c : name) {
                             // Test names may hold only letters, digits and underscores: "write 0
                             // once, disk full" becomes "write_0_once__disk_full".
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace fb
