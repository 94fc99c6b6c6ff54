#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "platform/physics/physics_world.h"

namespace fb {

// A collider measured in world units: the definition's size and centre times the object's scale.
// Lengths are kept within [kMinLength, kMaxLength] metres so the physics always gets a usable shape.
struct ColliderGeometry {
  static constexpr float kMinLength = 0.001f;
  static constexpr float kMaxLength = 10000.0f;

  ColliderShape shape = ColliderShape::Box;
  // Box: half extents. Sphere: x = radius. Cylinder and capsule (axis along y): x = radius,
  // y = half the total height (a capsule's is never below its radius).
  glm::vec3 half{0.5f};
  glm::vec3 center{0.0f};  // from the object's origin, in its rotated (unscaled) frame

  // Sets `problem` to a description when the definition or scale had to be repaired.
  static ColliderGeometry measure(const ColliderDef& def, glm::vec3 scale, std::string& problem);

  // Whether a point, given from the collider's centre in the object's rotated frame, lies inside
  // the collider or on its surface.
  bool contains(glm::vec3 local) const;

  // How far along a ray, given from the collider's centre in the object's rotated frame with a
  // unit direction, it enters the collider, in metres; nothing if it misses or starts inside.
  std::optional<float> rayEntry(glm::vec3 origin, glm::vec3 direction) const;
};

}  // namespace fb
