#pragma once

#include <glm/glm.hpp>

#include "platform/core/object_id.h"

namespace fb {

struct RenderFrame;
class World;

// What the frame shows, taken from the shown objects: the main camera, every mesh and every UI
// element in tree order (later ones are drawn over earlier ones).
struct FrameLook {
  glm::ivec2 screenSize{420, 800};
  bool showFps = false;
  ObjectId pressedButton;  // drawn held down
};
void buildRenderFrame(const World& world, const FrameLook& look, RenderFrame& frame);

}  // namespace fb
