#pragma once

#include "platform/core/component.h"

namespace fb {

// Sets its object's scale to what it already is; kept for the scenes that carry it.
class FixdScale : public ComponentOf<FixdScale> {
 public:
  static const ComponentType& describe();
  void update() override;
};

}  // namespace fb
