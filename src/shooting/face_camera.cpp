/*
 * Turns its object each frame to look along the main camera's forward, not at the camera itself.
 */
#include "shooting/face_camera.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& FaceCamera::describe() {
  static const ComponentType type =
      ComponentTypeBuilder<FaceCamera>("FaceCamera").field("m_Camera", &FaceCamera::m_Camera).build();
  return type;
}

void FaceCamera::start() {
  const GameObject* camera = game().mainCamera();
  m_Camera = camera ? ObjectRef{camera->id()} : ObjectRef{};
}

void FaceCamera::update() {
  const GameObject* camera = game().object(m_Camera);
  if (!camera) {
    return;
  }
  // The target lies ahead of the object's own position, so only the camera's direction counts.
  object().lookAt(object().position() + camera->forward(), camera->up());
}

}  // namespace fb
