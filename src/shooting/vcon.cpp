/*
 * Registers a component type that has no fields and no actions.
 */
#include "shooting/vcon.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& Vcon::describe() {
  static const ComponentType type = ComponentTypeBuilder<Vcon>("Vcon").build();
  return type;
}

}  // namespace fb
