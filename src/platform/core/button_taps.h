#pragma once

#include <glm/glm.hpp>

#include "platform/core/object_id.h"
#include "platform/input/input_state.h"

namespace fb {

class UiControls;
class World;

// A tap on a button: the first finger goes down and comes up on the same shown button.
class ButtonTaps {
 public:
  ButtonTaps(const World& world, UiControls& ui) : world_(world), ui_(ui) {}

  // Follows the first finger of the frame's input and presses the button it tapped. Most
  // frames have no finger going down or up; they cost no call. Buttons stand where their anchors
  // place them on a screen of `screenSize` pixels.
  void follow(const InputState& input, glm::ivec2 screenSize) {
    if (input.firstPhase == TouchPhase::Began || input.firstPhase == TouchPhase::Ended) {
      screenSize_ = glm::vec2(screenSize);
      followTouch(input);
    }
  }
  // The button the first finger went down on and still holds; invalid otherwise.
  ObjectId held() const { return held_; }

 private:
  void followTouch(const InputState& input);
  ObjectId buttonAt(glm::vec2 point) const;
  ObjectId enclosingButton(ObjectId id) const;

  const World& world_;
  UiControls& ui_;
  glm::vec2 screenSize_{420.0f, 800.0f};
  ObjectId held_;
};

}  // namespace fb
