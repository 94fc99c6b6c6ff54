/*
 * Keeps one backup copy beside a database file and puts it back when that file is lost. Both
 * directions work alike: a copy is written under a temporary name in the same folder, synced, and
 * renamed over its target, so the target holds either its old content or the complete new one.
 * Refreshing copies through the open database, while restoring copies the bytes of a backup that
 * was opened, checked and closed again.
 */
#include "platform/store/database_backup.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

#include "platform/store/progress_database.h"

namespace fb {

namespace {

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// Opens path only to get a descriptor for fsync; flags lets the same code sync a folder.
bool syncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

// Makes from durable, then renames it to to, then makes the rename durable.
bool replaceDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
  // Synced before the rename, or a power cut could leave the new name on content that never
  // reached the disk.
  if (!syncPath(from, O_RDONLY)) {
    error = "syncing " + from.string() + " failed";
    return false;
  }
  std::error_code renameError;
  std::filesystem::rename(from, to, renameError);
  if (renameError) {
    error = "renaming " + from.string() + " failed: " + renameError.message();
    return false;
  }
  // A bare name such as "a.db" has no parent, so the folder to sync is the current one.
  const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : ".";
  syncPath(folder, O_RDONLY | O_DIRECTORY);
  return true;
}

std::string modificationTime(const std::filesystem::path& file) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  if (error) {
    return "unknown time";
  }
#ifdef __EMSCRIPTEN__
  // The browser build's libc++ 13 has no file_clock::to_sys; its file clock counts from 1970 too.
  const std::time_t seconds =
      std::chrono::duration_cast<std::chrono::seconds>(written.time_since_epoch()).count();
#else
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
#endif
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

std::filesystem::path backupFileOf(const std::filesystem::path& file) {
  return withSuffix(file, ".backup");
}

bool refreshBackup(ProgressDatabase& database, const std::filesystem::path& file, std::string& error) {
  const std::filesystem::path fresh = withSuffix(file, ".backup-new");
  std::error_code ignored;
  std::filesystem::remove(fresh, ignored);  // left by a crash during an earlier refresh
  // The rename comes last, so whichever step fails, the old backup is still in place and error
  // tells why.
  if (!database.copyTo(fresh, error) || !replaceDurably(fresh, backupFileOf(file), error)) {
    std::filesystem::remove(fresh, ignored);
    return false;
  }
  return true;
}

std::optional<Restored> restoreBackup(const std::filesystem::path& file) {
  const std::filesystem::path backup = backupFileOf(file);
  std::error_code error;
  if (!std::filesystem::exists(backup, error)) {
    return std::nullopt;
  }
  ProgressDatabase::Opened opened = ProgressDatabase::open(backup, ProgressDatabase::Access::ReadOnly);
  // A blank database also opens as Ready, so an empty backup is turned down here.
  if (opened.verdict != ProgressDatabase::Verdict::Ready || opened.values.empty()) {
    return std::nullopt;
  }
  // Closes the connection before its file is copied; the loaded values live on in opened and are
  // counted below.
  opened.database.reset();
  const std::filesystem::path copy = withSuffix(file, ".restoring");
  // Without options copy_file refuses an existing target, so a leftover copy has to go first.
  std::filesystem::remove(copy, error);
  std::string problem;
  if (!std::filesystem::copy_file(backup, copy, error) || !replaceDurably(copy, file, problem)) {
    std::filesystem::remove(copy, error);
    return std::nullopt;
  }
  return Restored{opened.values.size(), modificationTime(backup)};
}

}  // namespace fb
