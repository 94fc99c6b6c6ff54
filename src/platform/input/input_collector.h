#pragma once

#include <optional>

#include "platform/input/input_state.h"
#include "platform/window/platform_event.h"

namespace fb {

// Turns the touch events that arrived since the previous frame into that frame's InputState.
// A finger that goes down and up within one frame is seen as Began, then Ended in the next.
class InputCollector {
 public:
  void receive(const PlatformEvent& event);
  // The state of the frame that starts now; call once per frame.
  InputState nextFrame();
  // Replaces the first finger's state for the next frame only (scripted input).
  void overrideNextFrame(const InputState& state) { override_ = state; }

 private:
  struct Finger {
    bool down = false;
    bool beganThisFrame = false;
    bool liftPending = false;  // went up, Ended not reported yet
    bool upThisFrame = false;
    glm::vec2 position{0.0f};
    glm::vec2 reportedPosition{0.0f};
  };
  static constexpr int kFingers = 10;
  Finger fingers_[kFingers];
  bool backPressed_ = false;
  std::optional<InputState> override_;
};

}  // namespace fb
