#pragma once

// A small deterministic generator for asset recipes: the same seed gives the same art and sound on
// every machine and run (std distributions are not the same across standard libraries).

#include <cstdint>

namespace fb {

class AssetRandom {
 public:
  explicit AssetRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
  // Uniform in [-1, 1).
  float signedUnit() { return uniform() * 2.0f - 1.0f; }

 private:
  std::uint64_t state_;
};

}  // namespace fb
