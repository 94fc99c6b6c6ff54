#pragma once

// Small paints shared by the picture recipes.

#include <glm/glm.hpp>

#include "platform/assets/canvas.h"

namespace fb {

inline glm::vec4 white(float alpha = 1.0f) {
  return {1.0f, 1.0f, 1.0f, alpha};
}

// A vertical gradient over the shape's own box.
inline Paint vertical(const Shape& s, glm::vec4 top, glm::vec4 bottom) {
  return paints::linear({0.0f, s.lo.y}, top, {0.0f, s.hi.y}, bottom);
}

}  // namespace fb
