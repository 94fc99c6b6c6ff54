#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace fb {

// Removes an object (as a rule the effect that carries it) whole seconds after it starts.
class DestroyInTime : public ComponentOf<DestroyInTime> {
 public:
  static const ComponentType& describe();
  void start() override;

  std::int32_t TimeDes = 1;
  ObjectRef HitFx;
};

}  // namespace fb
