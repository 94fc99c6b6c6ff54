#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component_type.h"

namespace fb {

// Maps component type names to their descriptions. Each game folder registers its classes
// through one function (registerShootingComponents(registry), ...), called at start-up.
class ComponentRegistry {
 public:
  void add(const ComponentType& type);
  const ComponentType* find(std::string_view name) const;
  std::vector<const ComponentType*> all() const;
  // Every class-wide variable of every registered type, sorted by name.
  std::vector<const ClassVariableDesc*> classVariables() const;

 private:
  std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace fb
