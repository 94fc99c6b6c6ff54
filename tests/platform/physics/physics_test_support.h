/*
 * Builds the collider, body and pose definitions that the physics tests hand to PhysicsWorld. The
 * shape helpers go through collider(), and centred() and trigger() take a finished definition by
 * value and return a changed copy, so calls can be nested.
 */
#pragma once

// Shapes and poses the physics tests share.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/physics_world.h"

namespace fb::physics_test {

// Seconds per step, so 50 steps make one second.
constexpr float kStep = 0.02f;

inline ColliderDef collider(ColliderShape shape, glm::vec3 size) {
  ColliderDef def;
  def.shape = shape;
  def.size = size;
  return def;
}
inline ColliderDef box(glm::vec3 size) {
  return collider(ColliderShape::Box, size);
}
inline ColliderDef sphere(float radius) {
  return collider(ColliderShape::Sphere, glm::vec3(radius, 0.0f, 0.0f));
}
// Size holds the radius in x and the full height in y, so the end faces lie at half the height.
inline ColliderDef cylinder(float radius, float height) {
  return collider(ColliderShape::Cylinder, glm::vec3(radius, height, 0.0f));
}
inline ColliderDef capsule(float radius, float height) {
  return collider(ColliderShape::Capsule, glm::vec3(radius, height, 0.0f));
}
inline ColliderDef centred(ColliderDef def, glm::vec3 center) {
  def.center = center;
  return def;
}
inline ColliderDef frisbee() {
  return cylinder(0.135f, 0.025f);
}

inline ColliderDef trigger(ColliderDef def) {
  def.trigger = true;
  return def;
}

inline Pose at(glm::vec3 position, glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
  return Pose{position, rotation};
}

inline RigidBodyDef weightless(float mass) {
  RigidBodyDef def;
  def.mass = mass;
  def.useGravity = false;
  return def;
}

inline RigidBodyDef kinematic() {
  RigidBodyDef def;
  def.mass = 0.0f;
  def.kinematic = true;
  return def;
}

}  // namespace fb::physics_test
