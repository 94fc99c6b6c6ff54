#pragma once

#include "platform/core/component.h"

namespace fb {

// Turns its object about its own up axis (and then its right axis) in degrees per scaled second.
class AutoRotate : public ComponentOf<AutoRotate> {
 public:
  static const ComponentType& describe();
  void update() override;

  float speed = 10.0f;
  bool SatuArah = true;  // one axis only
};

}  // namespace fb
