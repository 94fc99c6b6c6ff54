/*
 * Keeps the objects in numbered slots and names them by slot index plus generation, so the id of a
 * removed object stays dead when its slot is reused. The tree is stored as ids: objects know their
 * parent and children, and top objects stand in the scene or the kept root list. remove empties
 * the slots of a subtree at once and parks the objects as garbage; collectGarbage later drops
 * their component entries and frees them. Between the two, an entry in the component lists is live
 * only if its owner id still resolves.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <iterator>

#include "platform/core/component.h"

namespace fb {
namespace {

// Splits "Name#3" into "Name" and 3; a plain name is occurrence 1.
std::pair<std::string_view, int> splitOccurrence(std::string_view segment) {
  // The last '#' counts, and only a whole number from 2 up makes an occurrence: "A#B#3" gives
  // "A#B" and 3, while "A#1", "A#" and "A#2x" are taken whole as names with occurrence 1.
  auto hash = segment.rfind('#');
  if (hash == std::string_view::npos || hash + 1 == segment.size()) {
    return {segment, 1};
  }
  int occurrence = 0;
  auto digits = segment.substr(hash + 1);
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), occurrence);
  if (error != std::errc() || end != digits.data() + digits.size() || occurrence < 2) {
    return {segment, 1};
  }
  return {segment.substr(0, hash), occurrence};
}

}  // namespace

World::~World() {
  // Components may refer to other objects while they are destroyed (their sequences end), so
  // every object stays resolvable until all components are gone.
  for (auto& slot : slots_) {
    if (slot.object) {
      slot.object->components_.clear();
    }
  }
  // Removed objects that were not collected yet still own components, which must also go while the
  // slots are intact.
  for (auto& object : garbage_) {
    object->components_.clear();
  }
}

GameObject& World::create(std::string name, ObjectId parent) {
  std::uint32_t index;
  // The slot freed last is reused first. remove has already raised its generation, so the new id
  // differs from the old one.
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  ObjectId id{index, slot.generation};
  slot.object = std::make_unique<GameObject>(*this, id, std::move(name));
  ++liveObjects_;
  // A parent that no longer resolves counts as none, and the object becomes a scene root.
  GameObject* parentObject = get(parent);
  if (parentObject) {
    slot.object->parent_ = parent;
    parentObject->children_.push_back(id);
  } else {
    sceneRoots_.push_back(id);
  }
  return *slot.object;
}

GameObject* World::get(ObjectId id) const {
  if (!id.valid() || id.index >= slots_.size()) {
    return nullptr;
  }
  const Slot& slot = slots_[id.index];
  // The generation tells a reused slot apart: after the object {5, 1} is removed, slot 5 has
  // generation 2, so {5, 1} gives null whatever the slot holds now.
  return slot.generation == id.generation ? slot.object.get() : nullptr;
}

std::vector<GameObject*> World::remove(ObjectId id) {
  std::vector<GameObject*> removedObjects;
  GameObject* top = get(id);
  if (!top) {
    return removedObjects;
  }
  // Only the top object is taken out of its list. Its descendants go with it, so the links among
  // them are left as they are.
  if (get(top->parent_)) {
    detachFromParent(*top);
  } else {
    detachRemovedRoot(*top);
  }
  std::vector<ObjectId> pending{id};
  while (!pending.empty()) {
    ObjectId next = pending.back();
    pending.pop_back();
    GameObject* object = get(next);
    if (!object) {
      continue;
    }
    object->removed_ = true;
    removedObjects.push_back(object);
    // Pushed in reverse, so that the stack gives the children back first to last.
    for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) {
      pending.push_back(*it);
    }
    Slot& slot = slots_[next.index];
    // Only ownership moves, not the object: the returned pointers, and component code still
    // running, stay valid until collectGarbage.
    garbage_.push_back(std::move(slot.object));
    // This is what ends the old ids. After the greatest value it starts again at 1, so no slot
    // ever has generation 0.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(next.index);
    --liveObjects_;
  }
  componentsNeedCompaction_ = true;
  return removedObjects;
}

void World::collectGarbage() {
  // Must come before the components are freed, or the lists would hold dangling pointers. The flag
  // spares the four scans when nothing was removed since the last call.
  if (componentsNeedCompaction_) {
    const auto ownerGone = [this](const ComponentEntry& entry) { return get(entry.owner) == nullptr; };
    for (auto* list : {&components_, &updaters_, &fixedUpdaters_, &unstarted_}) {
      std::erase_if(*list, ownerGone);
    }
    componentsNeedCompaction_ = false;
  }
  // Destroying components ends their sequences, which may look objects up; keep the garbage
  // list intact until every component in it is gone.
  auto doomed = std::move(garbage_);
  // Leaves the list empty for objects that are removed while the components below are destroyed;
  // those wait for the next call.
  garbage_.clear();
  for (auto& object : doomed) {
    object->components_.clear();
  }
  doomed.clear();
}

void World::keepAcrossScenes(ObjectId id) {
  GameObject* object = get(id);
  if (!object || keptAcrossScenes(id)) {
    return;
  }
  // Must come before the parent is cleared and the id joins the kept roots: siblingsOf goes by
  // both, and would otherwise pick the wrong list and leave the id in its old one.
  detachFromParent(*object);
  object->parent_ = {};
  keptRoots_.push_back(id);
}

bool World::keptAcrossScenes(ObjectId id) const {
  // Holds for the root itself only: a descendant of a kept object gives false. A removed root may
  // still give true until its list is swept.
  return std::find(keptRoots_.begin(), keptRoots_.end(), id) != keptRoots_.end();
}

std::vector<ObjectId> World::roots() const {
  std::vector<ObjectId> all;
  all.reserve(keptRoots_.size() + sceneRoots_.size());
  for (const auto* list : {&keptRoots_, &sceneRoots_}) {
    std::copy_if(list->begin(), list->end(), std::back_inserter(all),
                 [this](ObjectId id) { return get(id); });
  }
  return all;
}

void World::detachFromParent(GameObject& object) {
  std::erase(siblingsOf(object), object.id());
}

// A removed root stays in its list, where it no longer resolves, until dead entries are half
// the list: removing every root of a big scene one by one is then linear, not quadratic.
void World::detachRemovedRoot(GameObject& object) {
  std::vector<ObjectId>& roots = keptAcrossScenes(object.id()) ? keptRoots_ : sceneRoots_;
  std::size_t& dead = &roots == &sceneRoots_ ? deadSceneRoots_ : deadKeptRoots_;
  // With 10 roots, five removals leave their entries in place (5 * 2 is not above 10), and the
  // sixth sweeps out all six.
  if (++dead * 2 > roots.size()) {
    // The object being removed still resolves here, since remove empties its slot later, so it has
    // to be matched by id.
    std::erase_if(roots, [this, &object](ObjectId id) { return id == object.id() || get(id) == nullptr; });
    dead = 0;
  }
}

std::vector<ObjectId>& World::siblingsOf(const GameObject& object) {
  if (GameObject* parentObject = get(object.parent_)) {
    return parentObject->children_;
  }
  return keptAcrossScenes(object.id()) ? keptRoots_ : sceneRoots_;
}

std::string World::pathOf(ObjectId id) const {
  const GameObject* object = get(id);
  if (!object) {
    return {};
  }
  std::vector<ObjectId> siblings;
  if (get(object->parent_)) {
    siblings = get(object->parent_)->children_;
  } else {
    // Kept and scene roots are counted together, in the order findByPath searches, so a scene root
    // named like a kept one becomes "Name#2".
    siblings = roots();
  }
  // Counts same-named siblings up to and including this one: among Text, Icon, Text the last
  // reaches 2 and becomes "Text#2", while the first stays "Text".
  int occurrence = 0;
  for (ObjectId sibling : siblings) {
    const GameObject* other = get(sibling);
    if (other && other->name_ == object->name_) {
      ++occurrence;
    }
    if (sibling == id) {
      break;
    }
  }
  std::string segment = object->name_;
  if (occurrence > 1) {
    segment += "#" + std::to_string(occurrence);
  }
  // Recursion ends above a root, where the parent does not resolve and its path is empty.
  std::string parentPath = pathOf(object->parent_);
  return parentPath.empty() ? segment : parentPath + "/" + segment;
}

// "/A/B" is the scene-root form that scene files use for the same path as "A/B".
ObjectId World::findByPath(std::string_view path) const {
  if (path.starts_with('/')) {
    path.remove_prefix(1);
  }
  if (path.empty()) {
    return {};
  }
  std::vector<ObjectId> level = roots();
  ObjectId found;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto segment = path.substr(0, slash);
    // A trailing slash leaves nothing more to search, so "A/" finds the same object as "A".
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto [name, occurrence] = splitOccurrence(segment);
    found = {};
    int seen = 0;
    for (ObjectId candidate : level) {
      const GameObject* object = get(candidate);
      // The count is raised last, so only siblings of this name are counted: "Text#2" passes over
      // the first Text.
      if (object && object->name_ == name && ++seen == occurrence) {
        found = candidate;
        break;
      }
    }
    if (!found.valid()) {
      return {};
    }
    level = get(found)->children_;
  }
  return found;
}

ObjectId World::findShownByName(std::string_view name) const {
  ObjectId found;
  // The walk cannot be stopped early; after the first hit the other objects are visited but no
  // longer compared.
  forEachObject([&](const GameObject& object) {
    if (!found.valid() && object.name() == name && object.activeInHierarchy()) {
      found = object.id();
    }
  });
  return found;
}

std::size_t World::subtreeSize(ObjectId id) const {
  std::size_t count = 0;
  std::vector<ObjectId> pending{id};
  while (!pending.empty()) {
    const GameObject* object = get(pending.back());
    pending.pop_back();
    if (object) {
      ++count;
      pending.insert(pending.end(), object->children_.begin(), object->children_.end());
    }
  }
  return count;
}

void World::attachComponent(GameObject& object, std::unique_ptr<Component> component) {
  // Taken before the move at the end, which leaves `component` null. The lists hold plain
  // pointers; the object is the owner.
  const ComponentEntry entry{component.get(), object.id()};
  components_.push_back(entry);
  unstarted_.push_back(entry);
  if (component->type().updates) {
    updaters_.push_back(entry);
  }
  if (component->type().fixedUpdates) {
    fixedUpdaters_.push_back(entry);
  }
  object.components_.push_back(std::move(component));
}

}  // namespace fb
