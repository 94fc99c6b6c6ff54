/*
 * Shrinks an RGBA8 picture to half size with a 2 x 2 box filter.
 */
#include "platform/render/mip_level.h"

#include <algorithm>

namespace fb {

MipLevel halve(const MipLevel& level) {
  MipLevel out;
  out.width = std::max(1, level.width / 2);
  out.height = std::max(1, level.height / 2);
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  // Clamping repeats the last column or row, so a side of 1 still has four samples: x 0 and 1 both
  // read column 0.
  auto at = [&level](int x, int y, int channel) {
    x = std::min(x, level.width - 1);
    y = std::min(y, level.height - 1);
    return static_cast<unsigned>(level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4 + channel]);
  };
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                             at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to nearest: a sum of 7 gives 9 / 4 = 2, not 1.
        out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] =
            static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}

}  // namespace fb
