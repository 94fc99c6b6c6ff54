/*
 * Judges a file by its size and its first 100 bytes without involving SQLite. It returns a
 * sentence fragment fit for a log line, or nothing when SQLite should go on and open the file.
 */
#include "platform/store/database_file_start.h"

#include <array>
#include <cstring>
#include <fstream>

namespace fb {

namespace {

// An SQLite database starts with a header of this length, so a shorter file that is not empty
// cannot be one.
constexpr std::size_t kHeaderBytes = 100;
constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr std::size_t kWriteVersionAt = 18;
constexpr std::size_t kReadVersionAt = 19;
constexpr unsigned char kNewestFileFormat = 2;  // 1: rollback journal, 2: write-ahead log

std::string bytesText(std::uintmax_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

}  // namespace

std::optional<std::string> whyNotAnSqliteFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size == 0) {
    return std::nullopt;  // missing, or a crash right after creating it: a new database
  }
  if (size < kHeaderBytes) {
    return "it is " + bytesText(size) + " long, too short for a database";
  }
  std::array<unsigned char, kHeaderBytes> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), kHeaderBytes)) {
    return std::nullopt;  // unreadable: SQLite will say why
  }
  // The comparison includes the terminating zero, so a file starting "SQLite format 3x" is
  // refused.
  if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
    return "it does not start as an SQLite database";
  }
  const unsigned writeVersion = header[kWriteVersionAt];
  const unsigned readVersion = header[kReadVersionAt];
  // Both versions must be 1 or 2: 2/2 passes, while 3/1 and 0/1 are refused.
  if (writeVersion == 0 || writeVersion > kNewestFileFormat || readVersion == 0 ||
      readVersion > kNewestFileFormat) {
    return "its header asks for file format " + std::to_string(writeVersion) + "/" +
           std::to_string(readVersion) + ", this build writes up to " + std::to_string(kNewestFileFormat);
  }
  return std::nullopt;
}

}  // namespace fb
