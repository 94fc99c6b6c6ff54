/*
 * Finds fields and actions by exact name, giving null for an unknown one; results point into the
 * type's own vectors, so they hold only while those stay unchanged.
 */
#include "platform/core/component_type.h"

#include <algorithm>

namespace fb {

const FieldDesc* ComponentType::field(std::string_view fieldName) const {
  auto it =
      std::find_if(fields.begin(), fields.end(), [&](const FieldDesc& f) { return f.name == fieldName; });
  return it == fields.end() ? nullptr : &*it;
}

const ActionDesc* ComponentType::action(std::string_view actionName) const {
  auto it =
      std::find_if(actions.begin(), actions.end(), [&](const ActionDesc& a) { return a.name == actionName; });
  return it == actions.end() ? nullptr : &*it;
}

}  // namespace fb
