#pragma once

#include "platform/core/component.h"

namespace fb {

// Holds its object inside the screen rectangle 20..780 x 20..460.
class LimitMove : public ComponentOf<LimitMove> {
 public:
  static const ComponentType& describe();
  void update() override;
};

}  // namespace fb
