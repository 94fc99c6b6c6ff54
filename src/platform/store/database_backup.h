#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fb {

class ProgressDatabase;

// "<file>.backup": a copy of the progress file as it was at the last start that found it sound.
std::filesystem::path backupFileOf(const std::filesystem::path& file);

// Replaces the backup by a copy of database, which was just opened and checked. The copy is made
// beside it and renamed over it only once it is on disk, so a crash or a full disk meanwhile
// leaves the previous backup as it was.
bool refreshBackup(ProgressDatabase& database, const std::filesystem::path& file, std::string& error);

struct Restored {
  std::size_t values = 0;
  std::string takenAt;  // the backup's time, for the log
};

// Puts a copy of the backup where file was (set aside by then), if the backup is itself a sound
// progress database. The backup stays as it is.
std::optional<Restored> restoreBackup(const std::filesystem::path& file);

}  // namespace fb
