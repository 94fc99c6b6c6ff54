#include "platform/render/view_frustum.h"

#include <algorithm>
#include <cmath>

namespace fb {

// Each plane is a sum or difference of the fourth row of the matrix and another row (Gribb and
// Hartmann); glm stores columns, so row r is m[0][r], m[1][r], m[2][r], m[3][r].
ViewFrustum::ViewFrustum(const glm::mat4& m) {
  auto row = [&m](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const glm::vec4 w = row(3);
  for (std::size_t axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = w + row(static_cast<int>(axis));
    planes_[axis * 2 + 1] = w - row(static_cast<int>(axis));
  }
  for (glm::vec4& p : planes_) {
    const float length = glm::length(glm::vec3(p));
    p = length > 0.0f ? p / length : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  }
}

bool ViewFrustum::maySee(glm::vec3 center, float radius) const {
  return std::all_of(planes_.begin(), planes_.end(),
                     [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), center) + p.w >= -radius; });
}

float boundingRadius(const glm::mat4& model, glm::vec3 lo, glm::vec3 hi) {
  const float scale = std::max(
      {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  return glm::length(hi - lo) * 0.5f * scale;
}

}  // namespace fb
