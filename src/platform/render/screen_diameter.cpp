#include "platform/render/screen_diameter.h"

#include <limits>

namespace fb {

float screenDiameter(const CameraView& camera, glm::vec3 center, float radius, int heightPixels) {
  // Clip w is the distance along the view for a perspective camera and 1 for an orthographic
  // one; projection[1][1] turns a height at that distance into a share of half the screen.
  const float w = (camera.projection * camera.view * glm::vec4(center, 1.0f)).w;
  const bool perspective = camera.projection[2][3] != 0.0f;
  if (perspective && w <= radius) {
    return std::numeric_limits<float>::infinity();
  }
  return radius * camera.projection[1][1] * static_cast<float>(heightPixels) / w;
}

}  // namespace fb
