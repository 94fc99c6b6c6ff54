#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace fb {

// Arms the LoadLvBTN of its button to write its unlock flag only when the level's play earned
// at least `StarsNeeded` stars. Bound to the button before LoadLEVEL2, so the check is made in
// the same press, with the final star count.
class UnlockByStars : public ComponentOf<UnlockByStars> {
 public:
  static const ComponentType& describe();

  void CheckStars();

  ObjectRef Manager;  // the LVmanager of the level
  ObjectRef Button;   // the object that carries the LoadLvBTN
  std::int32_t StarsNeeded = 1;
};

}  // namespace fb
