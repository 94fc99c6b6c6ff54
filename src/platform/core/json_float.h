#pragma once

#include <charconv>
#include <cmath>

namespace fb {

// A float as the JSON number that reads back as the same float and prints no longer than that
// needs: 0.2 rather than the 0.20000000298023224 that widening it to double would print.
inline double jsonFloat(float value) {
  if (!std::isfinite(value)) {
    return value;
  }
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double widened = value;
  std::from_chars(text, written.ptr, widened);
  return widened;
}

}  // namespace fb
