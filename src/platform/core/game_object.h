#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/elements.h"
#include "platform/core/object_id.h"

namespace fb {

class Component;
class World;

// Local transform. Axes: +x right, +y up, forward is -z (the camera looks along its forward).
struct Transform {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// One object of the scene tree. Owned by the World; reached through ObjectId, so that a removed
// object is never touched through a stale pointer.
class GameObject {
 public:
  GameObject(World& world, ObjectId id, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  // Shown: this object and every ancestor are active.
  bool activeInHierarchy() const;
  void setActive(bool active) { activeSelf_ = active; }

  ObjectId parent() const { return parent_; }
  const std::vector<ObjectId>& children() const { return children_; }
  bool removed() const { return removed_; }

  Transform local;

  glm::mat4 worldMatrix() const;
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void setPosition(glm::vec3 worldPosition);
  void setRotation(glm::quat worldRotation);
  glm::vec3 forward() const { return rotation() * glm::vec3(0.0f, 0.0f, -1.0f); }
  glm::vec3 up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
  glm::vec3 right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
  // Turns about one of the object's own axes (local x, y or z) by `degrees`.
  void rotateAboutOwnAxis(glm::vec3 localAxis, float degrees);
  // Turns so that forward points at `target`, with `worldUp` as the up direction.
  void lookAt(glm::vec3 target, glm::vec3 worldUp);
  // Moves along the object's own axes.
  void translateOwn(glm::vec3 localOffset);

  std::optional<UiElement> ui;
  std::optional<MeshElement> mesh;
  std::optional<AudioElement> audio;
  std::optional<CameraElement> camera;
  std::optional<ColliderDef> collider;
  std::optional<RigidBodyDef> rigidBody;

  // Takes the elements above from anything that carries them under the same names: a scene
  // file's description of an object, or the template an object is copied from.
  template <typename Source>
  void copyElementsFrom(const Source& from) {
    ui = from.ui;
    mesh = from.mesh;
    audio = from.audio;
    camera = from.camera;
    collider = from.collider;
    rigidBody = from.rigidBody;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <typename T>
  T* component() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) {
        return typed;
      }
    }
    return nullptr;
  }
  Component* component(std::string_view typeName) const;

 private:
  friend class World;
  World* world_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool removed_ = false;
  ObjectId parent_;
  std::vector<ObjectId> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace fb
