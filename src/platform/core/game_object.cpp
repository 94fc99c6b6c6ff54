/*
 * Works out whether an object is shown and where it stands in the world by following parent ids
 * through the World. Nothing is cached, so a change to a parent shows at the next call, and each
 * call costs more the deeper the object lies. The setters go the other way and turn a world value
 * into the local one through the inverse of the parent's transform. A parent id that resolves to
 * nothing counts as no parent, and the local values are then the world values.
 */
#include "platform/core/game_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace fb {

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  const GameObject* object = this;
  while (object) {
    if (!object->activeSelf_) {
      return false;
    }
    object = world_->get(object->parent_);
  }
  return true;
}

// A point is scaled first, then turned, then moved, and after that goes through the parent's
// matrix in the same way.
glm::mat4 GameObject::worldMatrix() const {
  glm::mat4 own = glm::translate(glm::mat4(1.0f), local.position) * glm::mat4_cast(local.rotation) *
                  glm::scale(glm::mat4(1.0f), local.scale);
  const GameObject* parentObject = world_->get(parent_);
  return parentObject ? parentObject->worldMatrix() * own : own;
}

glm::vec3 GameObject::position() const {
  const GameObject* parentObject = world_->get(parent_);
  return parentObject ? glm::vec3(parentObject->worldMatrix() * glm::vec4(local.position, 1.0f))
                      : local.position;
}

glm::quat GameObject::rotation() const {
  const GameObject* parentObject = world_->get(parent_);
  return parentObject ? parentObject->rotation() * local.rotation : local.rotation;
}

// Multiplies the scales axis by axis and ignores rotations. Under a parent scaled (2, 1, 1), a
// child turned 90 degrees about z still reports 2 on its x, although that axis now lies along the
// parent's unscaled y.
glm::vec3 GameObject::lossyScale() const {
  const GameObject* parentObject = world_->get(parent_);
  return parentObject ? parentObject->lossyScale() * local.scale : local.scale;
}

// The parent's matrix must be invertible, so no scale above the object may be zero. With a parent
// at (5, 0, 0) scaled by 2, the world point (9, 0, 0) becomes the local (2, 0, 0).
void GameObject::setPosition(glm::vec3 worldPosition) {
  const GameObject* parentObject = world_->get(parent_);
  local.position = parentObject
                       ? glm::vec3(glm::inverse(parentObject->worldMatrix()) * glm::vec4(worldPosition, 1.0f))
                       : worldPosition;
}

void GameObject::setRotation(glm::quat worldRotation) {
  const GameObject* parentObject = world_->get(parent_);
  local.rotation = parentObject ? glm::inverse(parentObject->rotation()) * worldRotation : worldRotation;
}

void GameObject::rotateAboutOwnAxis(glm::vec3 localAxis, float degrees) {
  // Multiplying on the right makes the axis the object's own, not the parent's. Normalizing keeps
  // rounding errors from piling up over many small turns.
  local.rotation = glm::normalize(local.rotation * glm::angleAxis(glm::radians(degrees), localAxis));
}

void GameObject::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 direction = target - position();
  // A target at the object's own position gives no direction to normalize, so the rotation stays
  // as it was.
  if (glm::length(direction) < 1e-6f) {
    return;
  }
  setRotation(glm::quatLookAt(glm::normalize(direction), worldUp));
}

void GameObject::translateOwn(glm::vec3 localOffset) {
  // The offset ends up in the parent's space: the object's own scale does not affect it, but the
  // scales above do.
  local.position += local.rotation * localOffset;
}

Component* GameObject::component(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (c->type().name == typeName) {
      return c.get();
    }
  }
  return nullptr;
}

}  // namespace fb
