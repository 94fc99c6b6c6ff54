#pragma once

// Rigid bodies, tagged colliders, trigger volumes and ray casts. Backed by Bullet in the .cpp;
// nothing of Bullet shows here. One physics step is one fixed step of the engine.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fb {

struct BodyId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live body
  bool valid() const { return generation != 0; }
  friend bool operator==(BodyId, BodyId) = default;
};

enum class ColliderShape : std::uint8_t { Box, Sphere, Cylinder, Capsule };

struct ColliderDef {
  ColliderShape shape = ColliderShape::Box;
  // Box: full extents. Sphere: x = radius. Cylinder (axis along local y): x = radius, y = height.
  // Capsule (axis along y): x = radius, y = total height.
  glm::vec3 size{1.0f, 1.0f, 1.0f};
  glm::vec3 center{0.0f};   // offset from the object's origin, in its local frame
  bool trigger = false;     // reports contacts, does not collide
  bool raycastable = true;  // false: ray casts pass through it
  // A volume of the same shape that ray casts hit instead of the collider, and that collides with
  // nothing: a small target can have a generous one. Full size as `size`, centre as `center`.
  std::optional<glm::vec3> aimSize;
  glm::vec3 aimCenter{0.0f};
  // Dynamic bodies in the same (non-empty) group pass through one another; they collide with
  // everything else as usual. Triggers ignore it.
  std::string group;
};

struct RigidBodyDef {
  float mass = 1.0f;  // kg; 0 makes the collider static
  bool useGravity = true;
  bool kinematic = false;  // moved only by setPose, pushes dynamic bodies
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  float friction = 0.5f;
  float restitution = 0.1f;
};

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct RayHit {
  std::uint64_t userData = 0;  // what addBody was given: the engine stores its object id here
  glm::vec3 point{0.0f};
  float distance = 0.0f;
};

struct TriggerContact {
  std::uint64_t first = 0;  // user data of the two bodies; at least one of them is a trigger
  std::uint64_t second = 0;
  friend bool operator==(const TriggerContact&, const TriggerContact&) = default;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(glm::vec3 gravity = {0.0f, -9.81f, 0.0f});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // A collider with no rigid body (body == nullopt) is static unless it is moved with setPose.
  // `scale` multiplies the collider size (the object's world scale).
  BodyId addBody(std::uint64_t userData, const ColliderDef& collider, const std::optional<RigidBodyDef>& body,
                 const Pose& pose, glm::vec3 scale = glm::vec3(1.0f));
  // Safe to call at any time except inside step(); the engine defers removals to after it.
  void removeBody(BodyId id);
  // Removes many bodies at once (a scene's end) in time that grows with their number: removed
  // one by one, each would cost a search of Bullet's moving bodies and a pass over every contact
  // pair. Contact pairs of bodies that stay are found again as they move.
  void removeBodies(const std::vector<BodyId>& ids);
  bool contains(BodyId id) const;

  // Teleports the body (static, kinematic or dynamic) to the pose.
  void setPose(BodyId id, const Pose& pose);
  Pose pose(BodyId id) const;
  bool isDynamic(BodyId id) const;

  // An ordinary force on the centre of mass, applied during the next step only:
  // Δv = force · dt / mass on that step. Forces added before one step accumulate.
  void addForce(BodyId id, glm::vec3 force);
  void addTorque(BodyId id, glm::vec3 torque);
  glm::vec3 linearVelocity(BodyId id) const;
  void setLinearVelocity(BodyId id, glm::vec3 velocity);
  glm::vec3 angularVelocity(BodyId id) const;
  void setAngularVelocity(BodyId id, glm::vec3 velocity);

  // One fixed step of `seconds`. Afterwards takeTriggerBegins() holds the trigger contacts that
  // began during it (a pair that stays in contact is reported once, again only after it parted).
  void step(float seconds);
  std::vector<TriggerContact> takeTriggerBegins();

  // The nearest raycastable collider on the ray (triggers included), or nothing.
  std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;

  // Poses of every dynamic body that moved in the last step, for copying back into transforms.
  template <typename Visit>
  void forEachMovedBody(Visit&& visit) const {
    for (const auto& [userData, pose] : movedBodies()) {
      visit(userData, pose);
    }
  }
  const std::vector<std::pair<std::uint64_t, Pose>>& movedBodies() const;

  std::size_t bodyCount() const;

  // Bad input (a non-finite pose, force or step, a size or mass out of range) is repaired or
  // ignored and described here, for the log: the descriptions since the previous call.
  std::vector<std::string> takeProblems();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fb
