#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace fb {

// Seeded random integers. Tests queue the values the next draws return.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) : engine_(seed) {}

  // Uniform in [minInclusive, maxInclusive]; a queued value is returned as it is.
  int range(int minInclusive, int maxInclusive) {
    if (!queued_.empty()) {
      int value = queued_.front();
      queued_.pop_front();
      return value;
    }
    if (maxInclusive < minInclusive) {
      return minInclusive;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(engine_);
  }

  // Uniform in [0, 1).
  float unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

  void queue(int value) { queued_.push_back(value); }
  void reseed(std::uint64_t seed) {
    engine_.seed(seed);
    queued_.clear();
  }

 private:
  std::mt19937_64 engine_;
  std::deque<int> queued_;
};

}  // namespace fb
