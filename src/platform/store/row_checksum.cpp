/*
 * Hashes a row's key length, key bytes, type and value, in that order, into 64 bits. Checksums
 * already stored in files depend on this exact byte sequence, so changing it makes existing rows
 * mismatch.
 */
#include "platform/store/row_checksum.h"

#include <bit>
#include <cmath>
#include <limits>

namespace fb {

namespace {

// FNV-1a: any single changed byte changes the result, whatever its position.
class Fnv1a {
 public:
  // Feeds the low byte first whatever the machine's byte order: add(3, 4) hashes 3, 0, 0, 0.
  void add(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      addByte(static_cast<unsigned char>(value >> (8 * i)));
    }
  }
  void add(std::string_view text) {
    for (const char c : text) {
      addByte(static_cast<unsigned char>(c));
    }
  }
  std::uint64_t result() const { return hash_; }

 private:
  void addByte(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001b3ull;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::uint64_t canonicalBits(float value) {
  if (std::isnan(value)) {
    return std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
  }
  // -0.0f equals 0.0f in this comparison, so both give the bits of +0.
  return std::bit_cast<std::uint32_t>(value == 0.0f ? 0.0f : value);
}

}  // namespace

std::int64_t rowChecksum(std::string_view key, const TypedValue& typed) {
  Fnv1a hash;
  // The length marks where the key ends and the type begins.
  hash.add(key.size(), 4);
  hash.add(key);
  hash.add(static_cast<std::uint64_t>(typed.type), 1);
  const std::uint64_t value = typed.type == TypedValue::Type::Int ? static_cast<std::uint32_t>(typed.intValue)
                              : typed.type == TypedValue::Type::Float ? canonicalBits(typed.floatValue)
                                                                      : 0;
  hash.add(value, 4);
  // Keeps all 64 bits; SQLite integers are signed.
  return std::bit_cast<std::int64_t>(hash.result());
}

}  // namespace fb
