/*
 * Keeps a fixed table of touches in which the lowest free slot becomes a new touch's finger index.
 */
#include "platform/window/finger_slots.h"

namespace fb {

int FingerSlots::find(std::int64_t touch) const {
  for (int i = 0; i < kMaxFingers; ++i) {
    // A freed slot keeps its old touch id, so the id alone does not prove a match.
    if (slots_[i].used && slots_[i].touch == touch) {
      return i;
    }
  }
  return -1;
}

int FingerSlots::press(std::int64_t touch, glm::vec2 position) {
  if (find(touch) >= 0) {
    return -1;
  }
  for (int i = 0; i < kMaxFingers; ++i) {
    if (!slots_[i].used) {
      slots_[i] = {true, touch, position};
      return i;
    }
  }
  return -1;
}

int FingerSlots::move(std::int64_t touch, glm::vec2 position) {
  const int i = find(touch);
  if (i >= 0) {
    slots_[i].position = position;
  }
  return i;
}

int FingerSlots::release(std::int64_t touch) {
  const int i = find(touch);
  if (i >= 0) {
    slots_[i].used = false;
  }
  return i;
}

}  // namespace fb
