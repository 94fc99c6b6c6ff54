#pragma once

#include <bit>
#include <cstdint>

namespace fb {

// One saved value: an int32 or a float, or nothing yet. The store's values in memory, on their
// way to the writer and read back from the file are all this, with a key, an index or a flag beside.
struct TypedValue {
  enum class Type : std::uint8_t { Unset, Int, Float };
  Type type = Type::Unset;
  std::int32_t intValue = 0;
  float floatValue = 0.0f;

  static constexpr TypedValue ofInt(std::int32_t value) { return {Type::Int, value, 0.0f}; }
  static constexpr TypedValue ofFloat(float value) { return {Type::Float, 0, value}; }

  // Reading a value as the other type gives 0.
  constexpr std::int32_t asInt() const { return type == Type::Int ? intValue : 0; }
  constexpr float asFloat() const { return type == Type::Float ? floatValue : 0.0f; }

  // Floats compare by bits, so NaN rewritten is the same value and -0 over +0 is another.
  constexpr bool sameAs(const TypedValue& other) const {
    return type == other.type && intValue == other.intValue &&
           std::bit_cast<std::uint32_t>(floatValue) == std::bit_cast<std::uint32_t>(other.floatValue);
  }
};

}  // namespace fb
