/*
 * Writes the object's local scale back to itself each frame, so the value does not change.
 */
#include "shooting/fixd_scale.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& FixdScale::describe() {
  static const ComponentType type = ComponentTypeBuilder<FixdScale>("FixdScale").build();
  return type;
}

void FixdScale::update() {
  object().local.scale = object().local.scale;
}

}  // namespace fb
