#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace fb {

class Component;

// The object tree of the loaded scene plus the objects kept across scene changes. Objects are
// reached by ObjectId; removal takes effect at once (the id stops resolving, components stop
// being called) while the memory is released at a safe point of the frame (collectGarbage).
class World {
 public:
  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // A new object at the end of `parent`'s children, or of the scene roots when parent is empty.
  GameObject& create(std::string name, ObjectId parent = {});
  GameObject* get(ObjectId id) const;
  GameObject* get(ObjectRef ref) const { return get(ref.id); }

  // Removes the object and its descendants at once. Returns every object removed, parents first.
  std::vector<GameObject*> remove(ObjectId id);
  // Frees the memory of removed objects; call where no component code is on the stack.
  void collectGarbage();

  // Moves a root object of the scene to the roots kept across scene changes.
  void keepAcrossScenes(ObjectId id);
  bool keptAcrossScenes(ObjectId id) const;
  // Roots in path order: kept objects first (they are older), then the scene's.
  std::vector<ObjectId> roots() const;
  // The scene's roots; may still hold removed ones, which no longer resolve.
  const std::vector<ObjectId>& sceneRoots() const { return sceneRoots_; }

  // "Canvas/Timer/Text"; a sibling that shares its name with earlier ones is "Name#2", "Name#3".
  std::string pathOf(ObjectId id) const;
  ObjectId findByPath(std::string_view path) const;
  // The first shown object with this name, in tree order.
  ObjectId findShownByName(std::string_view name) const;

  // Depth-first, parents before children, in path order.
  template <typename Visit>
  void forEachObject(Visit&& visit) const {
    for (ObjectId root : roots()) {
      visitSubtree(root, visit);
    }
  }

  // Drawing order: the scene's objects first, then those kept across scene changes, so that
  // what serves every scene (a no-connection notice) lies over each scene's own pictures.
  template <typename Visit>
  void forEachObjectKeptOnTop(Visit&& visit) const {
    for (ObjectId root : sceneRoots_) {
      visitSubtree(root, visit);
    }
    for (ObjectId root : keptRoots_) {
      visitSubtree(root, visit);
    }
  }

  void attachComponent(GameObject& object, std::unique_ptr<Component> component);

  // Every live component in creation order; entries of removed objects are dropped by
  // collectGarbage. Index-stable while components are added during iteration.
  struct ComponentEntry {
    Component* component = nullptr;
    ObjectId owner;
  };
  const std::vector<ComponentEntry>& componentEntries() const { return components_; }
  // The same entries, in the same order, narrowed to what each step of the loop visits.
  const std::vector<ComponentEntry>& updatingComponents() const { return updaters_; }
  const std::vector<ComponentEntry>& fixedUpdatingComponents() const { return fixedUpdaters_; }
  // Not yet started; the engine drops each one it starts.
  std::vector<ComponentEntry>& unstartedComponents() { return unstarted_; }

  std::size_t objectCount() const { return liveObjects_; }
  // The object and all its descendants; 0 when it is gone.
  std::size_t subtreeSize(ObjectId id) const;

 private:
  template <typename Visit>
  void visitSubtree(ObjectId id, Visit& visit) const {
    const GameObject* object = get(id);
    if (!object) {
      return;
    }
    visit(*object);
    for (ObjectId child : object->children()) {
      visitSubtree(child, visit);
    }
  }
  std::vector<ObjectId>& siblingsOf(const GameObject& object);
  void detachFromParent(GameObject& object);
  void detachRemovedRoot(GameObject& object);

  struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<GameObject> object;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::unique_ptr<GameObject>> garbage_;
  std::vector<ObjectId> sceneRoots_;
  std::vector<ObjectId> keptRoots_;
  // Removed roots not yet dropped from the lists above (they no longer resolve).
  std::size_t deadSceneRoots_ = 0;
  std::size_t deadKeptRoots_ = 0;
  std::vector<ComponentEntry> components_;
  std::vector<ComponentEntry> updaters_;
  std::vector<ComponentEntry> fixedUpdaters_;
  std::vector<ComponentEntry> unstarted_;
  bool componentsNeedCompaction_ = false;
  std::size_t liveObjects_ = 0;
};

}  // namespace fb
