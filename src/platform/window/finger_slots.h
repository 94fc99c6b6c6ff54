#pragma once

// Gives each touch a small finger index by order of touch-down: the first finger down is 0, the
// next 1, and a lifted finger's index goes to the next new touch. The mouse takes a slot like any
// touch (it is pressed first in practice, so it is finger 0).

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

namespace fb {

class FingerSlots {
 public:
  static constexpr int kMaxFingers = 10;
  static constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

  // The index of a new touch, or -1 when every slot is taken or the touch is already down.
  int press(std::int64_t touch, glm::vec2 position);
  // The index of a touch that is down (and records its position), or -1.
  int move(std::int64_t touch, glm::vec2 position);
  // Frees the touch's slot; its index, or -1 when it was not down.
  int release(std::int64_t touch);

  bool down(int finger) const { return finger >= 0 && finger < kMaxFingers && slots_[finger].used; }
  glm::vec2 position(int finger) const { return slots_[finger].position; }

 private:
  int find(std::int64_t touch) const;

  struct Slot {
    bool used = false;
    std::int64_t touch = 0;
    glm::vec2 position{0.0f};
  };
  std::array<Slot, kMaxFingers> slots_{};
};

}  // namespace fb
