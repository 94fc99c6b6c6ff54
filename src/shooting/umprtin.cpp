/*
 * Registers a component type that has no fields and no actions.
 */
#include "shooting/umprtin.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& umprtin::describe() {
  static const ComponentType type = ComponentTypeBuilder<umprtin>("umprtin").build();
  return type;
}

}  // namespace fb
