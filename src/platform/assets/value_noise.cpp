/*
 * Hashes lattice corners into repeatable values from 0 to 1 and blends the four around a point;
 * fractal() layers this at rising frequencies.
 */
#include "platform/assets/value_noise.h"

#include <cmath>

namespace fb {
namespace {

int wrap(int v, int period) {
  if (period <= 0) {
    return v;
  }
  // The remainder takes the sign of v, so with period 4, -1 gives -1 and is moved up to 3.
  const int m = v % period;
  return m < 0 ? m + period : m;
}

float smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float ValueNoise::lattice(int x, int y, int period) const {
  std::uint32_t h = static_cast<std::uint32_t>(wrap(x, period)) * 374761393u +
                    static_cast<std::uint32_t>(wrap(y, period)) * 668265263u + seed_ * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / 16777215.0f;
}

float ValueNoise::at(glm::vec2 p) const {
  const float fx = std::floor(p.x);
  const float fy = std::floor(p.y);
  const int x = static_cast<int>(fx);
  const int y = static_cast<int>(fy);
  const float tx = smooth(p.x - fx);
  const float ty = smooth(p.y - fy);
  const float a = lattice(x, y, period_);
  const float b = lattice(x + 1, y, period_);
  const float c = lattice(x, y + 1, period_);
  const float d = lattice(x + 1, y + 1, period_);
  return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), ty);
}

float ValueNoise::fractal(glm::vec2 p, int octaves) const {
  float sum = 0.0f;
  float weight = 0.5f;
  float total = 0.0f;
  int period = period_;
  for (int i = 0; i < octaves; ++i) {
    // Doubling the period along with p keeps the tile size: with period 4, p.x = 4 becomes 8 in
    // the second layer, which repeats every 8 cells. The changed seed keeps layers from sharing
    // corner values.
    const ValueNoise layer(seed_ + static_cast<std::uint32_t>(i) * 101u, period);
    sum += layer.at(p) * weight;
    total += weight;
    p *= 2.0f;
    period *= 2;
    weight *= 0.5f;
  }
  return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace fb
