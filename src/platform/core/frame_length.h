#pragma once

// How long a frame is. Frames of game time (scripts, screenshots, headless runs) advance exactly
// the time they are given, so that N frames at 1/N s are one second whatever N is. Only play in
// real time measures its frames, and there a long gap (a suspended app, a debugger stop) counts
// as kLongestRealFrame, so the game does not leap.

#include <algorithm>
#include <cmath>

namespace fb {

constexpr double kLongestRealFrame = 0.25;
// Fixed steps a frame may run per kLongestRealFrame of its length: bounds the work of one frame
// when the time scale is raised, without shortening long frames of game time.
constexpr int kMostFixedStepsPerLongestFrame = 16;

inline double realTimeFrame(double measuredSeconds) {
  return std::isfinite(measuredSeconds) ? std::clamp(measuredSeconds, 0.0, kLongestRealFrame) : 0.0;
}

inline double gameTimeFrame(double seconds) {
  return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

inline int mostFixedSteps(double frameSeconds) {
  const double longFrames = std::ceil(frameSeconds / kLongestRealFrame - 1e-9);
  return kMostFixedStepsPerLongestFrame * static_cast<int>(std::clamp(longFrames, 1.0, 1e6));
}

}  // namespace fb
