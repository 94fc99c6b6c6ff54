#pragma once

// A floating-point RGBA canvas that paints signed-distance shapes with analytic edge coverage, so
// every edge is antialiased; a wide `feather` turns the same edge into a soft glow or shadow.
// Pixel (x, y) has its centre at (x + 0.5, y + 0.5); y grows downwards.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/assets/image.h"
#include "platform/assets/shape.h"

namespace fb {

// Straight-alpha colour at a canvas point.
using Paint = std::function<glm::vec4(glm::vec2)>;

namespace paints {
Paint solid(glm::vec4 color);
// From `from` at point a to `to` at point b, constant across.
Paint linear(glm::vec2 a, glm::vec4 from, glm::vec2 b, glm::vec4 to);
Paint radial(glm::vec2 center, float radius, glm::vec4 inner, glm::vec4 outer);
}  // namespace paints

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
  void fill(const Shape& shape, glm::vec4 color, float feather = 1.0f);
  // Paints along the outline, `thickness` pixels wide, centred on it.
  void stroke(const Shape& shape, float thickness, glm::vec4 color);
  // Calls `shade` for every pixel: it receives the point and the current colour and returns the new one.
  void shadeAll(const std::function<glm::vec4(glm::vec2, glm::vec4)>& shade);

  // Paints one pixel with `color` over what is there, `coverage` 0..1.
  void blendPixel(int x, int y, glm::vec4 color, float coverage) { blend(x, y, color, coverage); }

  glm::vec4 at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Image toImage(int sliceBorder = 0, bool repeat = false) const;

 private:
  void blend(int x, int y, glm::vec4 color, float coverage);

  int width_;
  int height_;
  std::vector<glm::vec4> pixels_;
};

}  // namespace fb
