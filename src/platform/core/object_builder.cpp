/*
 * Links ObjectBuilder to the engine and makes copies of templates. copyTemplate wraps the template
 * in a TemplateCopy and passes it to build, which creates the whole tree first and reports each
 * pair of original and copy through made(). Only then does fill() run, so the id map is complete
 * when references are redirected, even those that point to objects later in the tree.
 */
#include "platform/core/object_builder.h"

#include <array>
#include <unordered_map>

#include "platform/core/engine.h"

namespace fb {

World& ObjectBuilder::world() {
  return engine_.world();
}

void ObjectBuilder::adopt(GameObject& object, std::unique_ptr<Component> component) {
  engine_.adopt(object, std::move(component));
}

void ObjectBuilder::announceCreated() {
  engine_.announceCreated();
}

namespace {

// The template's objects as the builder's source: fields are copied from the originals, with
// references into the template turned to the copy's own objects.
class TemplateCopy {
 public:
  using Node = GameObject;

  TemplateCopy(const World& world, const GameObject& top, glm::vec3 position, glm::quat rotation)
      : world_(world), top_(top), position_(position), rotation_(rotation) {
    // An id outside the template is returned unchanged, so a copy still refers to the same outside
    // objects. The function holds `this`, so a TemplateCopy must stay where it was constructed.
    resolver_.remap = [this](ObjectId id) {
      auto it = copies_.find(id);
      return it == copies_.end() ? id : it->second;
    };
  }

  const std::string& name(const Node& from) const { return from.name(); }
  bool active(const Node& from) const { return from.activeSelf(); }
  const std::string& tag(const Node& from) const { return from.tag(); }
  Transform local(const Node& from) const {
    Transform local = from.local;
    // Only the top takes the requested pose, and it keeps its own scale. Objects below keep their
    // local transforms and so follow the top.
    if (&from == &top_) {
      local.position = position_;
      local.rotation = rotation_;
    }
    return local;
  }
  template <typename Visit>
  void forEachChild(const Node& from, Visit&& visit) const {
    for (ObjectId child : from.children()) {
      if (const GameObject* childObject = world_.get(child)) {
        visit(*childObject);
      }
    }
  }
  void made(const Node& from, const GameObject& to) { copies_[from.id()] = to.id(); }

  void fill(const Node& from, GameObject& to, ObjectBuilder& builder) const {
    if (to.ui && to.ui->button) {
      // The bindings came over with the other elements when the object was created, so until this
      // point they name the template's objects.
      for (auto& binding : to.ui->button->onClick) {
        binding.target.id = resolver_.remap(binding.target.id);
      }
    }
    for (const auto& original : from.components()) {
      const ComponentType& type = original->type();
      // The fields are copied before the component is handed to the engine, and created() is
      // announced only after every object is filled.
      builder.addComponent(to, type, [&](Component& copy) {
        for (const auto& field : type.fields) {
          field.copy(copy, *original, resolver_);
        }
      });
    }
  }

 private:
  const World& world_;
  const GameObject& top_;
  glm::vec3 position_;
  glm::quat rotation_;
  std::unordered_map<ObjectId, ObjectId> copies_;
  RefResolver resolver_;
};

}  // namespace

ObjectRef copyTemplate(ObjectBuilder& builder, const World& world, ObjectRef templateRef, glm::vec3 position,
                       glm::quat rotation) {
  const GameObject* source = world.get(templateRef);
  if (!source) {
    return {};
  }
  TemplateCopy copy(world, *source, position, rotation);
  const std::array<const GameObject*, 1> roots{source};
  // One root goes in, so build returns exactly one id.
  return ObjectRef{builder.build(copy, roots).front()};
}

}  // namespace fb
