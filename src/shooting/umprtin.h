#pragma once

#include "platform/core/component.h"

namespace fb {

// A marker component with no behaviour of its own.
class umprtin : public ComponentOf<umprtin> {
 public:
  static const ComponentType& describe();
};

}  // namespace fb
