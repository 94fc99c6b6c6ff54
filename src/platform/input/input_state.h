#pragma once

#include <glm/glm.hpp>

#include "platform/window/platform_event.h"

namespace fb {

// The input of one frame, as components read it.
struct InputState {
  int touchCount = 0;
  TouchPhase firstPhase = TouchPhase::None;
  glm::vec2 firstPosition{0.0f};  // game pixels, origin bottom left
  glm::vec2 firstDelta{0.0f};     // movement since the previous frame, pixels
  bool backKeyDown = false;       // the back key went down in this frame
};

}  // namespace fb
