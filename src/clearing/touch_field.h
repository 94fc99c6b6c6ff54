#pragma once

#include "platform/core/component.h"

namespace fb {

// The finger on the clearing field: a touch that begins over a shown child of this object that
// is Tappable (a virus, a pickup) goes to the one drawn on top, pickups first. Only while the
// level is played and not paused.
class TouchField : public ComponentOf<TouchField> {
 public:
  static const ComponentType& describe();

  void update() override;

  ObjectRef Nest;
};

}  // namespace fb
