/*
 * Makes a single copy of the template at start, unrotated and moved to z 0, and keeps no reference
 * to the copy afterwards.
 */
#include "shooting/instansiate_obj.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& InstansiateOBJ::describe() {
  static const ComponentType type =
      ComponentTypeBuilder<InstansiateOBJ>("InstansiateOBJ").field("Point", &InstansiateOBJ::Point).build();
  return type;
}

void InstansiateOBJ::start() {
  const glm::vec3 own = object().position();
  game().instantiate(Point, glm::vec3(own.x, own.y, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace fb
