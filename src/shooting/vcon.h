#pragma once

#include "platform/core/component.h"

namespace fb {

// A marker component with no behaviour of its own.
class Vcon : public ComponentOf<Vcon> {
 public:
  static const ComponentType& describe();
};

}  // namespace fb
