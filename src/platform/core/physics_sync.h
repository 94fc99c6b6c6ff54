#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/object_id.h"
#include "platform/physics/physics_world.h"

namespace fb {

class World;

// The physics world and its link to the objects: shown objects with colliders have bodies,
// objects that components move carry their bodies along, and bodies that physics moves carry
// their objects.
class PhysicsSync {
 public:
  explicit PhysicsSync(World& world) : world_(world) {}

  PhysicsWorld& physics() { return physics_; }

  // Gives every shown object with a collider in the subtree its body, and takes it from hidden
  // ones.
  void refreshBodies(ObjectId root);
  void releaseBody(ObjectId id);
  // Takes the bodies of every object not kept across scenes, all at once (a scene's end).
  void releaseSceneBodies();
  // One fixed step of the physics world, then trigger contacts to the components.
  void step(float seconds);

  void addForce(ObjectRef body, glm::vec3 force);
  BodyId bodyOf(ObjectRef ref) const;
  // The object of the nearest raycastable collider on the ray, after bodies follow their objects.
  std::optional<ObjectId> raycast(glm::vec3 origin, glm::vec3 direction);

 private:
  void followMovedObjects();
  void copyBackPhysicsPoses();
  void dispatchTriggerContacts();

  struct BodyLink {
    ObjectId object;
    BodyId body;
    Pose lastPose;  // where the physics world last had the object
  };
  BodyLink* linkOf(ObjectId id);
  const BodyLink* linkOf(ObjectId id) const;

  World& world_;
  PhysicsWorld physics_;
  // Every object's body in one array, swept before each step and each ray; found from the object
  // through its slot (place in `links_` plus one; 0: none).
  std::vector<BodyLink> links_;
  std::vector<std::uint32_t> linkBySlot_;
};

}  // namespace fb
