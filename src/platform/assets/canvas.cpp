/*
 * Paints shapes onto floating-point pixels and converts them to bytes at the end. fill() visits
 * the pixels around a shape, turns the signed distance at each centre into coverage, and lets
 * blend() lay the paint's colour over what is there; stroke() and the single-colour fill() reduce
 * to that same path. Later calls cover earlier ones, so their order matters.
 */
#include "platform/assets/canvas.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace paints {

Paint solid(glm::vec4 color) {
  return [color](glm::vec2) { return color; };
}

Paint linear(glm::vec2 a, glm::vec4 from, glm::vec2 b, glm::vec4 to) {
  const glm::vec2 axis = b - a;
  // The lower bound avoids a division by zero when a and b coincide; t is then 0 and the paint is
  // `from` everywhere.
  const float lengthSquared = std::max(glm::dot(axis, axis), 1e-6f);
  return [=](glm::vec2 p) {
    // Projects p onto the axis: with a = (0, 0), b = (10, 0) and p = (5, 7), t = 50 / 100 = 0.5.
    const float t = std::clamp(glm::dot(p - a, axis) / lengthSquared, 0.0f, 1.0f);
    return glm::mix(from, to, t);
  };
}

Paint radial(glm::vec2 center, float radius, glm::vec4 inner, glm::vec4 outer) {
  return [=](glm::vec2 p) {
    const float t = std::clamp(glm::length(p - center) / std::max(radius, 1e-6f), 0.0f, 1.0f);
    return glm::mix(inner, outer, t);
  };
}

}  // namespace paints

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, glm::vec4(0.0f)) {}

void Canvas::blend(int x, int y, glm::vec4 color, float coverage) {
  // There is no bounds check, so x and y must lie inside the canvas; fill() clips its loops for
  // this reason.
  glm::vec4& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
  const float sa = std::clamp(color.a * coverage, 0.0f, 1.0f);
  // Leaving here also keeps outA above zero for the division below.
  if (sa <= 0.0f) {
    return;
  }
  // Straight-alpha "over": half-opaque paint on a half-opaque pixel gives outA = 0.5 + 0.25 =
  // 0.75, and the colours mix 2/3 new to 1/3 old.
  const float outA = sa + dst.a * (1.0f - sa);
  const glm::vec3 rgb = (glm::vec3(color) * sa + glm::vec3(dst) * dst.a * (1.0f - sa)) / outA;
  dst = glm::vec4(rgb, outA);
}

void Canvas::fill(const Shape& shape, const Paint& paint, float feather) {
  feather = std::max(feather, 0.01f);
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.lo.x - feather)));
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.lo.y - feather)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.hi.x + feather)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.hi.y + feather)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float d = shape.distance(p);
      // The edge itself gets 0.5. With a feather of 1, coverage is full half a pixel inside and
      // zero half a pixel outside.
      float coverage = std::clamp(0.5f - d / feather, 0.0f, 1.0f);
      if (feather > 1.5f) {
        coverage = coverage * coverage * (3.0f - 2.0f * coverage);
      }
      if (coverage > 0.0f) {
        blend(x, y, paint(p), coverage);
      }
    }
  }
}

void Canvas::fill(const Shape& shape, glm::vec4 color, float feather) {
  fill(shape, paints::solid(color), feather);
}

void Canvas::stroke(const Shape& shape, float thickness, glm::vec4 color) {
  const float half = thickness * 0.5f;
  // The new distance is negative within `half` of the old edge on either side, so the box grows by
  // the same amount.
  Shape outline{[d = shape.distance, half](glm::vec2 p) { return std::abs(d(p)) - half; }, shape.lo - half,
                shape.hi + half};
  fill(outline, color);
}

void Canvas::shadeAll(const std::function<glm::vec4(glm::vec2, glm::vec4)>& shade) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      glm::vec4& px = pixels_[static_cast<std::size_t>(y) * width_ + x];
      px = shade({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, px);
    }
  }
}

Image Canvas::toImage(int sliceBorder, bool repeat) const {
  Image image;
  image.width = width_;
  image.height = height_;
  image.sliceBorder = sliceBorder;
  image.repeat = repeat;
  image.rgba.resize(pixels_.size() * 4);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    // Clamped first so that the byte cast cannot wrap; 0.5 then becomes 128.
    const glm::vec4 c = glm::clamp(pixels_[i], 0.0f, 1.0f);
    for (int k = 0; k < 4; ++k) {
      image.rgba[i * 4 + k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
    }
  }
  return image;
}

}  // namespace fb
