#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fb {

// SQLite replays a -wal up to its first frame that fails its checksum and then drops the rest, and
// a -wal whose header is damaged is dropped whole, both without a word. A crash only ever cuts off
// the end of the transaction being written; committed frames after a bad one, or a bad header, mean
// the file was damaged. Returns what is wrong, or nothing for a missing, empty or sound -wal.
std::optional<std::string> walDamage(const std::filesystem::path& wal);

}  // namespace fb
