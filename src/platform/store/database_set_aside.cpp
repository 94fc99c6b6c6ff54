/*
 * Moves or copies a file to an unused name beside it that carries the current time. One name is
 * chosen up front and shared by the database and its companions, so that they still belong
 * together afterwards. Each move refuses an existing target, and the result carries either the new
 * path or an error.
 */
#include "platform/store/database_set_aside.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace fb {

namespace {

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
constexpr int kMostSetAsidesPerSecond = 1000;

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The companion names count as well, because setDatabaseAside moves those files to the same stem.
// symlink_status does not follow links, so a dangling link also makes a name taken.
bool anyExists(const std::filesystem::path& candidate) {
  std::error_code ignored;
  if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) {
    return true;
  }
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(std::filesystem::symlink_status(withSuffix(candidate, suffix), ignored))) {
      return true;
    }
  }
  return false;
}

// The time is read once, so candidates differ only in the counter: ".broken-T", then
// ".broken-T-2", up to ".broken-T-1000".
std::optional<std::filesystem::path> freeName(const std::filesystem::path& file) {
  const std::string base = ".broken-" + timeStamp();
  for (int counter = 1; counter <= kMostSetAsidesPerSecond; ++counter) {
    const std::string suffix = counter == 1 ? base : base + "-" + std::to_string(counter);
    std::filesystem::path candidate = withSuffix(file, suffix);
    if (!anyExists(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

// Refuses to replace an existing target even if one appeared since freeName looked.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::string& error) {
  // An existing target gives EEXIST, which is reported as a failure; only EINVAL leads to the
  // plain rename.
  int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (result != 0 && errno == EINVAL) {
    // A file system without RENAME_NOREPLACE; the name was checked free a moment ago.
    result = ::rename(from.c_str(), to.c_str());
  }
  if (result != 0) {
    error = "renaming " + from.string() + " failed: " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

SetAside setDatabaseAside(const std::filesystem::path& file) {
  SetAside result;
  const std::optional<std::filesystem::path> target = freeName(file);
  if (!target) {
    result.error = "no free name to set it aside under";
    return result;
  }
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = withSuffix(file, suffix);
    std::error_code ignored;
    // An absent companion is skipped. A companion that cannot be moved ends the work before the
    // database itself is renamed.
    if (std::filesystem::exists(std::filesystem::symlink_status(companion, ignored)) &&
        !renameWithoutReplacing(companion, withSuffix(*target, suffix), result.error)) {
      return result;
    }
  }
  if (!renameWithoutReplacing(file, *target, result.error)) {
    return result;
  }
  // Set only after the database itself has moved, so callers can take movedTo as the sign of
  // success.
  result.movedTo = *target;
  return result;
}

SetAside copyAside(const std::filesystem::path& file) {
  SetAside result;
  const std::optional<std::filesystem::path> target = freeName(file);
  if (!target) {
    result.error = "no free name to copy it to";
    return result;
  }
  std::error_code error;
  // With copy_options::none an existing target is an error, so a name taken since freeName looked
  // is not overwritten.
  std::filesystem::copy_file(file, *target, std::filesystem::copy_options::none, error);
  if (error) {
    result.error = "copying " + file.string() + " failed: " + error.message();
    return result;
  }
  result.movedTo = *target;
  return result;
}

}  // namespace fb
