/*
 * Turns boxes into four vertices each and gathers neighbouring quads of one texture into runs.
 * picture() cuts a box into nine or passes it on whole; either way quad() fills both lists
 * together, so the runs cover the vertices in order.
 */
#include "platform/render/ui_batch.h"

#include <algorithm>
#include <array>

namespace fb {

void UiBatch::clear() {
  vertices_.clear();
  runs_.clear();
}

void UiBatch::quad(unsigned int texture, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvTopLeft,
                   glm::vec2 uvBottomRight, glm::vec4 color, float saturation) {
  if (hi.x <= lo.x || hi.y <= lo.y || color.a <= 0.0f) {
    return;
  }
  const glm::vec4 c{glm::vec3(color) * color.a, color.a};
  vertices_.push_back({{lo.x, lo.y}, {uvTopLeft.x, uvBottomRight.y}, c, saturation});
  vertices_.push_back({{hi.x, lo.y}, {uvBottomRight.x, uvBottomRight.y}, c, saturation});
  vertices_.push_back({{hi.x, hi.y}, {uvBottomRight.x, uvTopLeft.y}, c, saturation});
  vertices_.push_back({{lo.x, hi.y}, {uvTopLeft.x, uvTopLeft.y}, c, saturation});
  // The four vertices are already in, so the first quad after clear() gets 1 - 1 = 0.
  const int index = quadCount() - 1;
  // Only the last run may grow: textures A, B, A make three runs, which keeps the draw order.
  if (!runs_.empty() && runs_.back().texture == texture) {
    ++runs_.back().quadCount;
  } else {
    runs_.push_back({texture, index, 1});
  }
}

void UiBatch::picture(const UiTexture& texture, glm::vec2 lo, glm::vec2 hi, glm::vec4 color,
                      float saturation) {
  const glm::vec2 size = hi - lo;
  if (texture.sliceBorder <= 0 || texture.width <= 2 * texture.sliceBorder ||
      texture.height <= 2 * texture.sliceBorder) {
    quad(texture.id, lo, hi, {0.0f, 0.0f}, {1.0f, 1.0f}, color, saturation);
    return;
  }
  const float border = static_cast<float>(texture.sliceBorder);
  // A 16 pixel border in a box 20 wide is drawn 10 wide; the texture coordinates below still span
  // all 16, so corners shrink instead of being cropped.
  const float drawn = std::min({border, size.x * 0.5f, size.y * 0.5f});
  const std::array<float, 4> xs{lo.x, lo.x + drawn, hi.x - drawn, hi.x};
  const std::array<float, 4> ys{hi.y, hi.y - drawn, lo.y + drawn, lo.y};  // top to bottom
  const float bu = border / static_cast<float>(texture.width);
  const float bv = border / static_cast<float>(texture.height);
  const std::array<float, 4> us{0.0f, bu, 1.0f - bu, 1.0f};
  const std::array<float, 4> vs{0.0f, bv, 1.0f - bv, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      quad(texture.id, {xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}, {us[column], vs[row]},
           {us[column + 1], vs[row + 1]}, color, saturation);
    }
  }
}

}  // namespace fb
