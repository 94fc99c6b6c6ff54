#pragma once

// An RGBA8 picture or texture, straight (not premultiplied) alpha, rows stored top row first.

#include <cstdint>
#include <vector>

namespace fb {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  // Pixels at each edge that keep their size when the picture is stretched (nine-slice); 0 stretches
  // the whole picture.
  int sliceBorder = 0;
  // Texture coordinates repeat across a surface (3D textures) rather than clamp (UI pictures).
  bool repeat = false;

  const std::uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

}  // namespace fb
