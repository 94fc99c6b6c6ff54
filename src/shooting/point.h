#pragma once

#include "platform/core/component.h"

namespace fb {

// A marker component with no behaviour of its own.
class Point : public ComponentOf<Point> {
 public:
  static const ComponentType& describe();
};

}  // namespace fb
