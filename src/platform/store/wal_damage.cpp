/*
 * Reads a whole -wal into memory and walks it as SQLite's own recovery does: the header first,
 * then frame by frame with one checksum running through all of them. The walk stops at the first
 * frame that fails. What follows is searched only for commit frames carrying the header's salts;
 * finding one tells damage in the middle from a tail that was still being written.
 */
#include "platform/store/wal_damage.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>

namespace fb {

namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit chooses the checksum's byte order
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
  };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
  };
  return byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

// SQLite's running checksum over pairs of 32-bit words.
struct Checksum {
  bool bigEndianWords = false;
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  // The sums carry on from call to call, and their unsigned wrap-around is part of the algorithm.
  // Fewer than 8 bytes at the end would be skipped, so callers pass multiples of 8.
  void add(std::string_view bytes) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first += word(bytes, at) + second;
      second += word(bytes, at + 4) + first;
    }
  }
  // Stored sums are big-endian whatever the word order used for summing.
  bool matches(std::string_view bytes, std::size_t at) const {
    return bigEndian(bytes, at) == first && bigEndian(bytes, at + 4) == second;
  }
  std::uint32_t word(std::string_view bytes, std::size_t at) const {
    return bigEndianWords ? bigEndian(bytes, at) : littleEndian(bytes, at);
  }
};

bool isPageSize(std::uint32_t size) {
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, but 1000 & 999 is
  // 992.
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

std::string framesText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " commit" : " commits");
}

}  // namespace

std::optional<std::string> walDamage(const std::filesystem::path& wal) {
  std::ifstream in(wal, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string_view bytes = contents;
  if (bytes.empty()) {
    return std::nullopt;
  }
  if (bytes.size() < kHeaderBytes) {
    return "it is " + std::to_string(bytes.size()) + " bytes long, shorter than its header";
  }
  const std::uint32_t magic = bigEndian(bytes, 0);
  const std::uint32_t pageSize = bigEndian(bytes, 8);
  Checksum checksum{(magic & 1) != 0};
  // Covers the first 24 bytes. The result seeds the first frame's checksum, so the object must not
  // be reset before the loop.
  checksum.add(bytes.substr(0, kHeaderBytes - 8));
  if ((magic & ~1u) != kMagic || bigEndian(bytes, 4) != kVersion || !isPageSize(pageSize) ||
      !checksum.matches(bytes, kHeaderBytes - 8)) {
    return "its header is damaged, so none of it can be replayed";
  }
  // SQLite changes the salts when it restarts the log, so frames left over from an earlier round
  // do not match.
  const std::string_view salts = bytes.substr(16, 8);
  const std::size_t frameBytes = kFrameHeaderBytes + pageSize;
  std::size_t frame = 0;
  std::size_t at = kHeaderBytes;
  // With 4096-byte pages a frame takes 4120 bytes, so frames start at 32, 4152, 8272 and so on; a
  // partial last frame is not looked at.
  for (; at + frameBytes <= bytes.size(); at += frameBytes, ++frame) {
    const std::string_view header = bytes.substr(at, kFrameHeaderBytes);
    // Only the page number and commit size are summed from the frame header, not the salts or the
    // stored sum.
    checksum.add(header.substr(0, 8));
    checksum.add(bytes.substr(at + kFrameHeaderBytes, pageSize));
    if (header.substr(8, 8) != salts || bigEndian(header, 0) == 0 || !checksum.matches(header, 16)) {
      break;
    }
  }
  // Frames of this generation past the break that end a transaction were committed once.
  std::size_t lostCommits = 0;
  // Starts after the broken frame, so a torn last commit is not counted. Checksums are no help
  // here, as each builds on the one before; salts and a nonzero commit size must do. If no frame
  // failed, this is already past the end and the count stays 0.
  for (at += frameBytes; at + frameBytes <= bytes.size(); at += frameBytes) {
    const std::string_view header = bytes.substr(at, kFrameHeaderBytes);
    if (header.substr(8, 8) == salts && bigEndian(header, 4) != 0) {
      ++lostCommits;
    }
  }
  if (lostCommits == 0) {
    return std::nullopt;
  }
  return "its frame " + std::to_string(frame + 1) + " is damaged, so the " + framesText(lostCommits) +
         " after it cannot be replayed";
}

}  // namespace fb
