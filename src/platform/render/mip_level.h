#pragma once

// One level of a texture's mipmap chain, made on the CPU: RGBA8, premultiplied alpha, top row
// first.

#include <cstdint>
#include <vector>

namespace fb {

struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The next smaller level: each side halved (rounded down, at least 1), every pixel the average of
// the 2 x 2 block above it (a lone last row or column is averaged with itself).
MipLevel halve(const MipLevel& level);

}  // namespace fb
