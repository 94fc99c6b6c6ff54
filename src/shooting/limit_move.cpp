/*
 * Clamps the object's x and y each frame and leaves z alone; an x of 800 becomes 780, while 400
 * stays as it is.
 */
#include "shooting/limit_move.h"

#include <algorithm>

#include "platform/core/game.h"

namespace fb {

const ComponentType& LimitMove::describe() {
  static const ComponentType type = ComponentTypeBuilder<LimitMove>("LimitMove").build();
  return type;
}

void LimitMove::update() {
  glm::vec3 position = object().position();
  position.x = std::clamp(position.x, 20.0f, 780.0f);
  position.y = std::clamp(position.y, 20.0f, 460.0f);
  object().setPosition(position);
}

}  // namespace fb
