#pragma once

#include <cstddef>

namespace fb {

// Every effect is made at this rate (samples a second).
constexpr int kClipRate = 44100;

// The time of a sample frame, in seconds.
inline float clipSeconds(std::size_t frame) {
  return static_cast<float>(frame) / static_cast<float>(kClipRate);
}

}  // namespace fb
