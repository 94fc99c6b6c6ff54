#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fb {

// Looks at the first bytes of file before SQLite does. SQLite takes a file shorter than a page for
// an empty database and writes over it, and opens a file whose header asks for a newer writer as
// read-only, which looks like a disk refusing writes. Returns why file cannot be our database, or
// nothing when it is missing, empty or starts as an SQLite database this build can write.
std::optional<std::string> whyNotAnSqliteFile(const std::filesystem::path& file);

}  // namespace fb
