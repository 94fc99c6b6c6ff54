/*
 * Gathers touch and back-key events into per-finger flags, then turns them into one frame's state.
 * receive only records; nextFrame reports each touching finger's phase and advances its flags, so
 * every call consumes input and a second one in the same frame would see it as already reported.
 */
#include "platform/input/input_collector.h"

namespace fb {

void InputCollector::receive(const PlatformEvent& event) {
  if (event.type == PlatformEvent::Type::BackKey) {
    backPressed_ = true;
    return;
  }
  if (event.finger < 0 || event.finger >= kFingers) {
    return;
  }
  Finger& finger = fingers_[event.finger];
  switch (event.type) {
    case PlatformEvent::Type::TouchDown:
      finger = Finger{};
      finger.down = true;
      finger.beganThisFrame = true;
      finger.position = finger.reportedPosition = event.position;
      break;
    case PlatformEvent::Type::TouchMove:
      if (finger.down) {
        // reportedPosition stays put, so several moves in a frame add up: reported at 10, moved to
        // 12 and then 15, the delta is 5.
        finger.position = event.position;
      }
      break;
    case PlatformEvent::Type::TouchUp:
      if (finger.down) {
        finger.position = event.position;
        finger.upThisFrame = true;
      }
      break;
    default:
      break;
  }
}

InputState InputCollector::nextFrame() {
  InputState state;
  state.backKeyDown = backPressed_;
  backPressed_ = false;
  for (int i = 0; i < kFingers; ++i) {
    Finger& finger = fingers_[i];
    if (!finger.down && !finger.liftPending) {
      continue;
    }
    ++state.touchCount;
    TouchPhase phase;
    // Copied now because the Ended branch clears the slot.
    const glm::vec2 position = finger.position;
    glm::vec2 delta = finger.position - finger.reportedPosition;
    // A lift held over from the last frame ends the touch before anything new; a finger that
    // begins and lifts within one frame begins now and ends next frame.
    const bool ends = finger.liftPending || (finger.upThisFrame && !finger.beganThisFrame);
    if (ends) {
      phase = TouchPhase::Ended;
      finger = Finger{};
    } else if (finger.beganThisFrame) {
      phase = TouchPhase::Began;
      delta = {0.0f, 0.0f};
      finger.beganThisFrame = false;
      // A quick tap leaves `down` false here, and liftPending alone brings the finger back next
      // frame for its Ended.
      finger.liftPending = finger.upThisFrame;
      finger.down = !finger.upThisFrame;
    } else {
      phase = delta == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    if (i == 0) {
      state.firstPhase = phase;
      state.firstPosition = position;
      state.firstDelta = delta;
    }
    finger.reportedPosition = position;
  }
  if (override_) {
    // The override replaces the touch count and phase too, but a real back-key press is carried
    // over.
    bool back = state.backKeyDown;
    state = *override_;
    state.backKeyDown = state.backKeyDown || back;
    override_.reset();
  }
  return state;
}

}  // namespace fb
