#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/progress_database.h"

namespace fb {

class DebugLog;

struct ProgressFileOpening {
  std::unique_ptr<ProgressDatabase> database;  // empty when the disk refused; problem says why
  std::vector<StoredValue> values;
  std::optional<std::filesystem::path> setAside;
  std::string problem;
};

enum class WhenUnwritable {
  LoadWhatCanBeRead,  // start-up: the game should still see the values already saved
  LoadNothing,        // the writer retrying: it already has every value
};

// Opens file for the store, creating its folder first. A file that is not a progress database is
// set aside, logged, and replaced by its backup, or by a fresh one when there is no sound backup.
// At start-up a sound file that holds values refreshes the backup. A damaged -wal is copied aside. Lines
// about set-aside files and unreadable rows go to the log; why the disk refused is left to the caller, which
// knows whether it is news.
ProgressFileOpening openProgressFile(const std::filesystem::path& file, DebugLog& log,
                                     WhenUnwritable whenUnwritable);

}  // namespace fb
