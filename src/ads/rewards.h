#pragma once

#include "platform/core/component.h"

namespace fb {

// Shows the reward panel while a rewarded video's reward waits to be claimed.
class Rewards : public ComponentOf<Rewards> {
 public:
  static const ComponentType& describe();

  // Raised when a video's reward is earned, for the whole process; cleared by the advert
  // button's close action and when a scene with a Rewards starts.
  static inline bool RewardsON = false;

  void start() override;
  void update() override;

  ObjectRef RewardsOBJ;  // the reward panel
};

}  // namespace fb
