/*
 * On each update the object turns by one angle, used for one axis or for two.
 */
#include "shooting/auto_rotate.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& AutoRotate::describe() {
  static const ComponentType type = ComponentTypeBuilder<AutoRotate>("AutoRotate")
                                        .field("speed", &AutoRotate::speed)
                                        .field("SatuArah", &AutoRotate::SatuArah)
                                        .build();
  return type;
}

void AutoRotate::update() {
  // Scaling by the frame's time keeps the rate independent of the frame rate: speed 10 and a 0.02
  // s frame give 0.2 degrees.
  const float degrees = speed * game().deltaTime();
  object().rotateAboutOwnAxis(glm::vec3(0.0f, 1.0f, 0.0f), degrees);
  if (!SatuArah) {
    object().rotateAboutOwnAxis(glm::vec3(1.0f, 0.0f, 0.0f), degrees);
  }
}

}  // namespace fb
