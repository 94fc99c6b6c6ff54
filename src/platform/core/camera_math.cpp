/*
 * Picks the scene's camera and converts between world points and screen pixels. Both conversions
 * use the same projection times view matrix, rayThroughScreen through its inverse, so a point
 * projected to the screen lies on the ray cast back through that pixel. Screen height must not be
 * zero, since the aspect ratio divides by it.
 */
#include "platform/core/camera_math.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/world.h"

namespace fb {

namespace {

bool shownCamera(const GameObject& object) {
  return object.camera && object.activeInHierarchy();
}

}  // namespace

GameObject* findMainCamera(const World& world) {
  // A scene mostly has one camera: then the tree order that picks among several does not matter.
  const GameObject* only = nullptr;
  int shown = 0;
  world.forEachObjectUnordered([&](const GameObject& object) {
    // Counting stops at two, because a second shown camera already forces the ordered walk below.
    if (object.camera && shown < 2 && shownCamera(object)) {
      only = &object;
      ++shown;
    }
  });
  if (shown < 2) {
    // The visitor hands out const objects, so the id is looked up again to get the mutable pointer
    // the caller receives.
    return only ? world.get(only->id()) : nullptr;
  }
  GameObject* tagged = nullptr;
  GameObject* first = nullptr;
  world.forEachObject([&](const GameObject& object) {
    if (!shownCamera(object)) {
      return;
    }
    auto* candidate = world.get(object.id());
    if (!first) {
      first = candidate;
    }
    if (!tagged && object.tag() == "MainCamera") {
      tagged = candidate;
    }
  });
  return tagged ? tagged : first;
}

glm::mat4 cameraProjection(const GameObject& camera, glm::ivec2 screenSize) {
  const float aspect = static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y);
  return glm::perspective(glm::radians(camera.camera->fieldOfViewDegrees), aspect, camera.camera->nearPlane,
                          camera.camera->farPlane);
}

glm::mat4 cameraView(const GameObject& camera) {
  const glm::vec3 eye = camera.position();
  return glm::lookAt(eye, eye + camera.forward(), camera.up());
}

ScreenRay rayThroughScreen(const GameObject& camera, glm::ivec2 screenSize, glm::vec2 screenPoint) {
  const glm::mat4 inverse = glm::inverse(cameraProjection(camera, screenSize) * cameraView(camera));
  // Maps pixels to the -1 to 1 range: on a screen 400 wide, x = 100 gives 2 * 100 / 400 - 1 =
  // -0.5.
  const glm::vec2 ndc(2.0f * screenPoint.x / static_cast<float>(screenSize.x) - 1.0f,
                      2.0f * screenPoint.y / static_cast<float>(screenSize.y) - 1.0f);
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  // The inverse of a perspective matrix leaves w different from 1, so both points must be divided
  // by it before they are subtracted.
  const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
  const glm::vec3 direction = glm::normalize(glm::vec3(farPoint) / farPoint.w - origin);
  return {origin, direction};
}

std::optional<glm::vec2> projectToScreen(const GameObject& camera, glm::ivec2 screenSize, glm::vec3 point) {
  const glm::vec4 clip = cameraProjection(camera, screenSize) * cameraView(camera) * glm::vec4(point, 1.0f);
  // Here w is the distance along the view direction; dividing by a negative one would mirror a
  // point behind the camera onto the screen.
  if (clip.w <= 0.0f) {
    return std::nullopt;
  }
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return glm::vec2((ndc.x + 1.0f) * 0.5f * static_cast<float>(screenSize.x),
                   (ndc.y + 1.0f) * 0.5f * static_cast<float>(screenSize.y));
}

}  // namespace fb
