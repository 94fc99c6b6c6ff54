#pragma once

// Smooth 2D value noise on an integer lattice, optionally tiling with a period, for textures that
// repeat without seams.

#include <cstdint>
#include <glm/glm.hpp>

namespace fb {

class ValueNoise {
 public:
  explicit ValueNoise(std::uint32_t seed, int period = 0) : seed_(seed), period_(period) {}

  // In [0, 1]; `p` in lattice cells.
  float at(glm::vec2 p) const;
  // Sum of `octaves` layers, each twice the frequency and half the weight; in [0, 1].
  float fractal(glm::vec2 p, int octaves) const;

 private:
  float lattice(int x, int y, int period) const;

  std::uint32_t seed_;
  int period_;
};

}  // namespace fb
