/*
 * Keeps physics bodies in line with scene objects and carries poses both ways. refreshBodies adds
 * or releases bodies to match which objects are shown with a collider; step itself adds and
 * removes none. links_ holds the bodies without gaps, and linkBySlot_ gives, for an object's slot
 * index, its place in links_ plus one, with 0 for no body. The two must change together. Each
 * link's lastPose is the pose both sides last agreed on, which is how a move made by a component
 * is told from one made by physics.
 */
#include "platform/core/physics_sync.h"

#include <vector>

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace fb {
namespace {

// Exact comparison is enough because lastPose is stored just as poseOf would compute it, so an
// object nobody moved compares equal.
bool samePose(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

// Most bodies belong to objects at the top of the tree, whose own transform is their place.
Pose poseOf(const GameObject& object) {
  if (!object.parent().valid()) {
    return Pose{object.local.position, object.local.rotation};
  }
  return Pose{object.position(), object.rotation()};
}

}  // namespace

// An entry of 3 means links_[2]. Comparing the whole id rejects one from another generation of the
// same slot. The pointer holds only until links_ next grows or shrinks.
PhysicsSync::BodyLink* PhysicsSync::linkOf(ObjectId id) {
  if (id.index >= linkBySlot_.size() || linkBySlot_[id.index] == 0) {
    return nullptr;
  }
  BodyLink& link = links_[linkBySlot_[id.index] - 1];
  return link.object == id ? &link : nullptr;
}

const PhysicsSync::BodyLink* PhysicsSync::linkOf(ObjectId id) const {
  return const_cast<PhysicsSync*>(this)->linkOf(id);
}

// Walks the whole subtree, hidden parts included, because objects that have just been hidden are
// the ones whose bodies must go.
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
    // A body that is present and still wanted is left alone, so calling this again is harmless,
    // but a changed collider or scale is not picked up here.
    const bool present = linkOf(object->id()) != nullptr;
    if (wanted && !present) {
      const Pose pose{object->position(), object->rotation()};
      // The packed id travels with the body as its user data; copyBackPhysicsPoses and raycast
      // unpack it to find the object again.
      BodyId body = physics_.addBody(object->id().packed(), *object->collider, object->rigidBody, pose,
                                     object->lossyScale());
      const ObjectId id = object->id();
      if (id.index >= linkBySlot_.size()) {
        linkBySlot_.resize(id.index + 1, 0);
      }
      // A slot's earlier object is gone (its link was released with it) or never had a body.
      links_.push_back(BodyLink{id, body, pose});
      // The size after the push is the new link's index plus one, the form linkOf expects.
      linkBySlot_[id.index] = static_cast<std::uint32_t>(links_.size());
    } else if (!wanted && present) {
      releaseBody(object->id());
    }
    pending.insert(pending.end(), object->children().begin(), object->children().end());
  }
}

void PhysicsSync::releaseBody(ObjectId id) {
  BodyLink* link = linkOf(id);
  if (!link) {
    return;
  }
  physics_.removeBody(link->body);
  // The last link takes the released one's place.
  const std::uint32_t place = linkBySlot_[id.index];
  linkBySlot_[id.index] = 0;
  // With five links and place 2 released, links_[4] moves into links_[1] and its slot entry
  // changes from 5 to 2. When the released link is itself the last, this must be skipped, or the
  // entry just cleared would be written back.
  if (place != links_.size()) {
    *link = links_.back();
    linkBySlot_[link->object.index] = place;
  }
  links_.pop_back();
}

void PhysicsSync::releaseSceneBodies() {
  std::vector<BodyId> going;
  std::vector<BodyLink> staying;
  // An object stays when the root of its tree is kept across scenes.
  auto kept = [this](ObjectId id) {
    const GameObject* object = world_.get(id);
    // Climbs until the parent no longer resolves. An object that is itself gone is not kept, so
    // its body is released.
    while (object && world_.get(object->parent())) {
      object = world_.get(object->parent());
    }
    return object && world_.keptAcrossScenes(object->id());
  };
  for (const BodyLink& link : links_) {
    if (kept(link.object)) {
      staying.push_back(link);
    } else {
      going.push_back(link.body);
      linkBySlot_[link.object.index] = 0;
    }
  }
  physics_.removeBodies(going);
  links_ = std::move(staying);
  // The staying links have closed up, so their places are numbered afresh: if the second and
  // fourth of four stay, they become 1 and 2.
  for (std::size_t i = 0; i < links_.size(); ++i) {
    linkBySlot_[links_[i].object.index] = static_cast<std::uint32_t>(i + 1);
  }
}

// The order matters: physics must see the components' moves before it simulates, and trigger
// handlers run last so that they find objects at their new poses.
void PhysicsSync::step(float seconds) {
  followMovedObjects();
  physics_.step(seconds);
  copyBackPhysicsPoses();
  dispatchTriggerContacts();
}

// Components may have moved objects that carry colliders; the physics world follows them.
void PhysicsSync::followMovedObjects() {
  for (BodyLink& link : links_) {
    const GameObject* object = world_.get(link.object);
    if (!object) {
      continue;
    }
    const Pose pose = poseOf(*object);
    // Sends only real changes. Poses that physics itself produced are already in lastPose and are
    // not sent back as moves.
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
    BodyLink* link = linkOf(id);
    if (!object || !link) {
      return;
    }
    // Without a parent, local and world pose are the same, so the values can be stored directly.
    if (!object->parent().valid()) {
      object->local.position = pose.position;
      object->local.rotation = pose.rotation;
      link->lastPose = pose;
      return;
    }
    object->setPosition(pose.position);
    object->setRotation(pose.rotation);
    // Converting to local and back rounds the numbers, so the pose is read again from the object.
    // Storing `pose` itself could make the next followMovedObjects take the rounding for a move.
    link->lastPose = poseOf(*object);
  });
}

void PhysicsSync::dispatchTriggerContacts() {
  for (const auto& contact : physics_.takeTriggerBegins()) {
    const ObjectId first = ObjectId::unpack(contact.first);
    const ObjectId second = ObjectId::unpack(contact.second);
    auto notify = [this](ObjectId self, ObjectId other) {
      GameObject* selfObject = world_.get(self);
      GameObject* otherObject = world_.get(other);
      // Only the object being told must be shown; the other one just has to exist.
      if (!selfObject || !otherObject || !selfObject->activeInHierarchy()) {
        return;
      }
      const std::size_t count = selfObject->components().size();
      // The count is fixed beforehand, so components added by a handler miss this contact. Both
      // ids are looked up before each call because a handler may remove either object.
      for (std::size_t i = 0; i < count && world_.get(self) && world_.get(other); ++i) {
        Component* component = selfObject->components()[i].get();
        if (component->started()) {
          component->onTriggerEnter(*otherObject);
        }
      }
    };
    notify(first, second);
    // The ids are resolved again here, so nothing is called if the first side's handlers removed
    // one of the objects.
    notify(second, first);
  }
}

void PhysicsSync::addForce(ObjectRef body, glm::vec3 force) {
  if (const BodyLink* link = linkOf(body.id)) {
    physics_.addForce(link->body, force);
  }
}

BodyId PhysicsSync::bodyOf(ObjectRef ref) const {
  const BodyLink* link = linkOf(ref.id);
  return link ? link->body : BodyId{};
}

std::optional<ObjectId> PhysicsSync::raycast(glm::vec3 origin, glm::vec3 direction) {
  // Objects may have moved since the last step, and the ray must meet them where they are now.
  followMovedObjects();
  auto hit = physics_.raycast(origin, direction, 10000.0f);
  if (!hit) {
    return std::nullopt;
  }
  return ObjectId::unpack(hit->userData);
}

}  // namespace fb
