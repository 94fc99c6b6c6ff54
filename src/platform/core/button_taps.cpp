#include "platform/core/button_taps.h"

#include "platform/core/ui_controls.h"
#include "platform/core/world.h"
#include "platform/ui/ui_layout.h"

namespace fb {

void ButtonTaps::followTouch(const InputState& input) {
  if (input.firstPhase == TouchPhase::Began) {
    held_ = buttonAt(input.firstPosition);
  } else if (input.firstPhase == TouchPhase::Ended) {
    ObjectId released = buttonAt(input.firstPosition);
    if (held_.valid() && released == held_) {
      ui_.press(ObjectRef{released});
    }
    held_ = {};
  }
}

// The button of the topmost shown element that catches touches (an image or a button) under the
// point. An image inside a button (its icon) is part of it; any other panel drawn over a button
// shields it.
ObjectId ButtonTaps::buttonAt(glm::vec2 point) const {
  ObjectId hit;
  world_.forEachObject([&](const GameObject& object) {
    if (!object.ui || !(object.ui->image || object.ui->button) || !object.activeInHierarchy()) {
      return;
    }
    if (screenRectOf(world_, object, glm::vec2(screenSize_)).contains(point)) {
      hit = object.id();
    }
  });
  return enclosingButton(hit);
}

ObjectId ButtonTaps::enclosingButton(ObjectId id) const {
  for (const GameObject* object = world_.get(id); object; object = world_.get(object->parent())) {
    if (object->ui && object->ui->button) {
      return object->id();
    }
  }
  return {};
}

}  // namespace fb
