/*
 * A single button action sets an object's active state from a flag. It does not toggle, so a
 * second press asks for the same state again.
 */
#include "shooting/close_obj.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& CloseObj::describe() {
  static const ComponentType type = ComponentTypeBuilder<CloseObj>("CloseObj")
                                        .field("ClodeOBj", &CloseObj::ClodeOBj)
                                        .field("onClose", &CloseObj::onClose)
                                        .action("OnClose", &CloseObj::OnClose)
                                        .build();
  return type;
}

void CloseObj::OnClose() {
  // The flag is inverted: onClose true passes false and hides the object.
  game().setActive(ClodeOBj, !onClose);
}

}  // namespace fb
