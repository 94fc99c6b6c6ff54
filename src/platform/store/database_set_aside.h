#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fb {

struct SetAside {
  std::optional<std::filesystem::path> movedTo;  // empty when the file could not be moved
  std::string error;
};

// Renames file, with its -wal and -shm companions when present, to
// "<name>.broken-YYYYMMDD-HHMMSS" (local time), adding "-2", "-3", ... when that name is taken.
// Nothing is ever deleted or overwritten. The companions go first: a -wal left behind would be
// replayed into the fresh file that takes the old name.
SetAside setDatabaseAside(const std::filesystem::path& file);

// Copies file (a -wal, say) to "<name>.broken-YYYYMMDD-HHMMSS" the same way, leaving it in place.
SetAside copyAside(const std::filesystem::path& file);

}  // namespace fb
