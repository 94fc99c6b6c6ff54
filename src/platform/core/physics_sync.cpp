#include "platform/core/physics_sync.h"

#include <vector>

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace fb {
namespace {

bool samePose(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

void PhysicsSync::refreshBodies(ObjectId root) {
  GameObject* top = world_.get(root);
  if (!top) {
    return;
  }
  std::vector<ObjectId> pending{root};
  while (!pending.empty()) {
    GameObject* object = world_.get(pending.back());
    pending.pop_back();
    if (!object) {
      continue;
    }
    const bool wanted = object->collider && object->activeInHierarchy();
    const bool present = bodies_.contains(object->id());
    if (wanted && !present) {
      const Pose pose{object->position(), object->rotation()};
      BodyId body = physics_.addBody(object->id().packed(), *object->collider, object->rigidBody, pose,
                                     object->lossyScale());
      bodies_[object->id()] = BodyLink{body, pose};
    } else if (!wanted && present) {
      releaseBody(object->id());
    }
    pending.insert(pending.end(), object->children().begin(), object->children().end());
  }
}

void PhysicsSync::releaseBody(ObjectId id) {
  auto it = bodies_.find(id);
  if (it != bodies_.end()) {
    physics_.removeBody(it->second.body);
    bodies_.erase(it);
  }
}

void PhysicsSync::step(float seconds) {
  followMovedObjects();
  physics_.step(seconds);
  copyBackPhysicsPoses();
  dispatchTriggerContacts();
}

// Components may have moved objects that carry colliders; the physics world follows them.
void PhysicsSync::followMovedObjects() {
  for (auto& [id, link] : bodies_) {
    const GameObject* object = world_.get(id);
    if (!object) {
      continue;
    }
    const Pose pose{object->position(), object->rotation()};
    if (!samePose(pose, link.lastPose)) {
      physics_.setPose(link.body, pose);
      link.lastPose = pose;
    }
  }
}

void PhysicsSync::copyBackPhysicsPoses() {
  physics_.forEachMovedBody([this](std::uint64_t userData, const Pose& pose) {
    const ObjectId id = ObjectId::unpack(userData);
    GameObject* object = world_.get(id);
    auto link = bodies_.find(id);
    if (!object || link == bodies_.end()) {
      return;
    }
    object->setPosition(pose.position);
    object->setRotation(pose.rotation);
    link->second.lastPose = Pose{object->position(), object->rotation()};
  });
}

void PhysicsSync::dispatchTriggerContacts() {
  for (const auto& contact : physics_.takeTriggerBegins()) {
    const ObjectId first = ObjectId::unpack(contact.first);
    const ObjectId second = ObjectId::unpack(contact.second);
    auto notify = [this](ObjectId self, ObjectId other) {
      GameObject* selfObject = world_.get(self);
      GameObject* otherObject = world_.get(other);
      if (!selfObject || !otherObject || !selfObject->activeInHierarchy()) {
        return;
      }
      const std::size_t count = selfObject->components().size();
      for (std::size_t i = 0; i < count && world_.get(self) && world_.get(other); ++i) {
        Component* component = selfObject->components()[i].get();
        if (component->started()) {
          component->onTriggerEnter(*otherObject);
        }
      }
    };
    notify(first, second);
    notify(second, first);
  }
}

void PhysicsSync::addForce(ObjectRef body, glm::vec3 force) {
  auto it = bodies_.find(body.id);
  if (it != bodies_.end()) {
    physics_.addForce(it->second.body, force);
  }
}

BodyId PhysicsSync::bodyOf(ObjectRef ref) const {
  auto it = bodies_.find(ref.id);
  return it == bodies_.end() ? BodyId{} : it->second.body;
}

std::optional<ObjectId> PhysicsSync::raycast(glm::vec3 origin, glm::vec3 direction) {
  followMovedObjects();
  auto hit = physics_.raycast(origin, direction, 10000.0f);
  if (!hit) {
    return std::nullopt;
  }
  return ObjectId::unpack(hit->userData);
}

}  // namespace fb
