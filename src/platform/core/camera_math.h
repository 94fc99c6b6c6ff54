#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace fb {

class GameObject;
class World;

// The camera that draws the scene: the first shown camera tagged "MainCamera", else the first
// shown camera; none when no camera is shown.
GameObject* findMainCamera(const World& world);

glm::mat4 cameraProjection(const GameObject& camera, glm::ivec2 screenSize);
glm::mat4 cameraView(const GameObject& camera);

struct ScreenRay {
  glm::vec3 origin;
  glm::vec3 direction;  // unit length
};
// The ray from the camera through a screen point (pixels, origin bottom left).
ScreenRay rayThroughScreen(const GameObject& camera, glm::ivec2 screenSize, glm::vec2 screenPoint);
// Where a world point appears on the screen, in pixels; nothing when it is behind the camera.
std::optional<glm::vec2> projectToScreen(const GameObject& camera, glm::ivec2 screenSize, glm::vec3 point);

}  // namespace fb
