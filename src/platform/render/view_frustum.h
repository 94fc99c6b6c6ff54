#pragma once

// The six planes of a camera's view volume, for skipping meshes that cannot be seen. Mesh draws
// cost the software renderer per triangle even when every triangle lands off screen, and the
// hall's launchers and stands often stand outside the portrait view.

#include <array>
#include <glm/glm.hpp>

namespace fb {

class ViewFrustum {
 public:
  // From projection * view; points inside satisfy -w <= x, y, z <= w in clip space.
  explicit ViewFrustum(const glm::mat4& viewProjection);

  // False only when the sphere (world units) lies wholly outside one of the planes.
  bool maySee(glm::vec3 center, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // xyz: inward normal, w: offset; unnormalised
};

// The radius of a sphere around `center` that holds the box `lo`..`hi` after `model`.
float boundingRadius(const glm::mat4& model, glm::vec3 lo, glm::vec3 hi);

}  // namespace fb
