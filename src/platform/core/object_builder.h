#pragma once

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/world.h"

namespace fb {

class Engine;

// The one way objects are made, whether from a scene's plan or as a copy of a template: every
// object of the trees first (name, flag, tag, transform, elements), so that references between
// them resolve, then each object's components from their field tables, in tree order, then
// created() on each new component.
//
// A Source describes the trees. For its `Node` type it answers name(node), active(node),
// tag(node) and local(node); the node itself carries the elements under GameObject's names;
// forEachChild(node, visit) walks the children in order; made(node, object) hears where each
// node went, and fill(node, object, builder) adds the components (through addComponent) and
// whatever else refers to other objects.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(Engine& engine) : engine_(engine) {}

  // Builds the trees under `roots` (pointers to nodes) at the scene root; returns their tops.
  template <typename Source, typename Roots>
  std::vector<ObjectId> build(Source& source, const Roots& roots) {
    std::vector<std::pair<const typename Source::Node*, GameObject*>> made;
    std::vector<ObjectId> tops;
    tops.reserve(std::size(roots));
    for (const auto* root : roots) {
      tops.push_back(createTree(source, *root, ObjectId{}, made).id());
    }
    for (auto [node, object] : made) {
      source.fill(*node, *object, *this);
    }
    announceCreated();
    return tops;
  }

  // A component of `type` on the object, its fields set by `setFields(component)`.
  template <typename SetFields>
  void addComponent(GameObject& object, const ComponentType& type, SetFields&& setFields) {
    std::unique_ptr<Component> component = type.create();
    setFields(*component);
    adopt(object, std::move(component));
  }

 private:
  template <typename Source, typename Made>
  GameObject& createTree(Source& source, const typename Source::Node& node, ObjectId parent, Made& made) {
    GameObject& object = world().create(source.name(node), parent);
    object.setActive(source.active(node));
    object.setTag(source.tag(node));
    object.local = source.local(node);
    object.copyElementsFrom(node);
    source.made(node, object);
    made.emplace_back(&node, &object);
    source.forEachChild(
        node, [&](const typename Source::Node& child) { createTree(source, child, object.id(), made); });
    return object;
  }

  World& world();
  void adopt(GameObject& object, std::unique_ptr<Component> component);
  void announceCreated();

  Engine& engine_;
};

// A copy of the template's tree at the scene root with the given pose; references inside the
// template point to the copy's own parts. Empty when the template is gone.
ObjectRef copyTemplate(ObjectBuilder& builder, const World& world, ObjectRef templateRef, glm::vec3 position,
                       glm::quat rotation);

}  // namespace fb
