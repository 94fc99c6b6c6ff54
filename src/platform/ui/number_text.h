#pragma once

// How numbers appear in labels: plain decimal text, whole values without a decimal point, other
// values in their shortest exact form (0.5, 1.3).

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace fb {

inline std::string numberText(std::int32_t value) {
  return std::to_string(value);
}

// Fixed notation, never an exponent (100000 is "100000", not "1e+05"), with the fewest digits
// that give the value back (whole values above 2^24 print exactly). The widest float in this
// form, the smallest denormal, takes 47
// characters.
inline std::string numberText(float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Cut toward zero, saturating at the 32-bit range (NaN gives 0), so that no float a designer or
// a long-running countdown produces is an undefined conversion.
inline std::int32_t truncateToInt(float value) {
  if (std::isnan(value)) {
    return 0;
  }
  if (value >= 2147483647.0f) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (value <= -2147483648.0f) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

// a + b without wrapping past the 32-bit range.
inline std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  if (sum > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (sum < std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(sum);
}

}  // namespace fb
