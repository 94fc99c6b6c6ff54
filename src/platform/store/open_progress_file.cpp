/*
 * Turns a path into a usable progress database, or into the values that can still be read and a
 * reason. A damaged -wal is copied first, then the file is opened; if the file itself is unfit, it
 * is moved away, the backup is put in its place and the open is tried once more. A file that is
 * merely unavailable is never moved. What happens beyond that depends on whether the caller is
 * starting up or retrying.
 */
#include "platform/store/open_progress_file.h"

#include "platform/log/debug_log.h"
#include "platform/store/database_backup.h"
#include "platform/store/database_file_start.h"
#include "platform/store/database_set_aside.h"
#include "platform/store/wal_damage.h"

namespace fb {

namespace {

using Access = ProgressDatabase::Access;
using Verdict = ProgressDatabase::Verdict;

std::filesystem::path walOf(const std::filesystem::path& file) {
  std::filesystem::path wal = file;
  wal += "-wal";
  return wal;
}

bool createFolderOf(const std::filesystem::path& file, std::string& problem) {
  const std::filesystem::path folder = file.parent_path();
  // A bare file name lies in the current folder, so there is nothing to create.
  if (folder.empty()) {
    return true;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    problem = "creating its folder " + folder.string() + " failed: " + error.message();
    return false;
  }
  return true;
}

std::vector<StoredValue> readWithoutWriting(const std::filesystem::path& file) {
  // The plain read-only open comes first because it respects the locks of other processes. It can
  // fail on a WAL database whose -shm file cannot be used, and the immutable open needs neither
  // locks nor that file.
  for (const Access access : {Access::ReadOnly, Access::ReadOnlyImmutable}) {
    ProgressDatabase::Opened opened = ProgressDatabase::open(file, access);
    if (opened.verdict == Verdict::Ready) {
      return std::move(opened.values);
    }
  }
  return {};
}

void logUnreadableRows(DebugLog& log, const std::filesystem::path& file, int rows) {
  if (rows > 0) {
    log.line("progress store: ignored " + std::to_string(rows) + " unreadable rows in " + file.string());
  }
}

// SQLite would drop what it cannot replay and then delete the -wal; a copy keeps the evidence. A
// -wal beside a file that is no database at all goes aside with it instead.
void keepDamagedWal(const std::filesystem::path& file, DebugLog& log) {
  const std::filesystem::path wal = walOf(file);
  if (whyNotAnSqliteFile(file)) {
    return;
  }
  const std::optional<std::string> damage = walDamage(wal);
  if (!damage) {
    return;
  }
  const SetAside copy = copyAside(wal);
  log.line("progress store: " + wal.string() + " is damaged (" + *damage + "); " +
           (copy.movedTo ? "kept a copy at " + copy.movedTo->string()
                         : "could not keep a copy (" + copy.error + ")"));
}

// An empty file where a backup holds progress was emptied by the disk, not made new by us.
bool emptiedBehindABackup(const std::filesystem::path& file) {
  std::error_code error;
  // For a missing file file_size sets error, so a first start does not count as emptied.
  const bool empty = std::filesystem::file_size(file, error) == 0 && !error;
  return empty && std::filesystem::exists(backupFileOf(file), error);
}

void refreshBackupOf(ProgressDatabase& database, const std::filesystem::path& file, DebugLog& log) {
  std::string problem;
  if (!refreshBackup(database, file, problem)) {
    log.line("progress store: could not refresh the backup of " + file.string() + " (" + problem +
             "); the previous one is kept");
  }
}

}  // namespace

ProgressFileOpening openProgressFile(const std::filesystem::path& file, DebugLog& log,
                                     WhenUnwritable whenUnwritable) {
  ProgressFileOpening result;
  if (!createFolderOf(file, result.problem)) {
    return result;
  }
  // Must come before the read-write open below, after which the damaged -wal may be gone.
  keepDamagedWal(file, log);
  ProgressDatabase::Opened opened;
  // Opening an empty file would succeed as a new database and hide the backup, so the verdict is
  // set by hand to send it down the set-aside path.
  if (emptiedBehindABackup(file)) {
    opened.verdict = Verdict::NotProgressDatabase;
    opened.reason = "it is empty, though its backup holds saved progress";
  } else {
    opened = ProgressDatabase::open(file, Access::ReadWrite);
  }
  if (opened.verdict == Verdict::NotProgressDatabase) {
    const SetAside aside = setDatabaseAside(file);
    // Stops here because restoreBackup renames over file and would destroy what could not be
    // moved.
    if (!aside.movedTo) {
      result.problem = "it is not a progress database (" + opened.reason + ") and could not be set aside (" +
                       aside.error + ")";
      return result;
    }
    const std::optional<Restored> restored = restoreBackup(file);
    log.line("progress store: " + file.string() + " is not a progress database (" + opened.reason +
             "); moved it to " + aside.movedTo->string() + " and " +
             (restored ? "restored " + std::to_string(restored->values) + " values from its backup of " +
                             restored->takenAt
                       : std::string("starting with no saved progress")));
    result.setAside = aside.movedTo;
    // Opens the restored copy or, when nothing was restored, creates a new database under the now
    // free name.
    opened = ProgressDatabase::open(file, Access::ReadWrite);
  }
  if (opened.verdict == Verdict::Ready) {
    logUnreadableRows(log, file, opened.unreadableRows);
    // A file just restored from the backup is the backup: it stays as it is.
    if (whenUnwritable == WhenUnwritable::LoadWhatCanBeRead && !opened.values.empty() && !result.setAside) {
      refreshBackupOf(*opened.database, file, log);
    }
    result.database = std::move(opened.database);
    result.values = std::move(opened.values);
    return result;
  }
  result.problem = opened.reason;
  std::error_code ignored;
  // Values returned from here come without a database, so the caller can show them but has nothing
  // to write to yet.
  if (whenUnwritable == WhenUnwritable::LoadWhatCanBeRead && opened.verdict == Verdict::Unavailable &&
      std::filesystem::exists(file, ignored)) {
    result.values = readWithoutWriting(file);
  }
  return result;
}

}  // namespace fb
