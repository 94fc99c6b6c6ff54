/*
 * Indexes component types by name without copying them, so each registered description must
 * outlive the registry.
 */
#include "platform/core/component_registry.h"

#include <algorithm>
#include <cassert>

namespace fb {

void ComponentRegistry::add(const ComponentType& type) {
  // A repeated name leaves the first entry in place; with asserts compiled out, `inserted` goes
  // unread.
  [[maybe_unused]] auto [it, inserted] = types_.emplace(type.name, &type);
  assert(inserted &&
         "a component type was registered twice: register each class once, from its folder's function");
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
  std::vector<const ComponentType*> out;
  for (const auto& [name, type] : types_) {
    out.push_back(type);
  }
  return out;
}

std::vector<const ClassVariableDesc*> ComponentRegistry::classVariables() const {
  std::vector<const ClassVariableDesc*> out;
  for (const auto& [name, type] : types_) {
    for (const auto& variable : type->classVariables) {
      out.push_back(&variable);
    }
  }
  // The map orders types, but variables within one type come in declared order, so the combined
  // list needs its own sort.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
  return out;
}

}  // namespace fb
