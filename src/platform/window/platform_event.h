#pragma once

// Everything the operating system tells the game becomes one of these, on one queue, in order.
// The script mode and recordings produce the same structs.

#include <cstdint>
#include <glm/glm.hpp>

namespace fb {

enum class TouchPhase : std::uint8_t { None, Began, Moved, Stationary, Ended };

struct PlatformEvent {
  enum class Type : std::uint8_t {
    TouchDown,   // finger (0 is the first; the mouse is finger 0) touches at `position`
    TouchMove,   // finger moves to `position`
    TouchUp,     // finger lifts at `position`
    BackKey,     // Escape on desktops, the back key on phones
    ToggleFps,   // F3
    Background,  // the app lost focus or went to the background
    Foreground,
    Quit,  // window closed or the system asks the app to end
  };
  Type type = Type::Quit;
  int finger = 0;
  glm::vec2 position{0.0f};  // game pixels, origin bottom left, y up
};

}  // namespace fb
