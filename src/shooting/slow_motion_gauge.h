#pragma once

#include "platform/core/component.h"

namespace fb {

// Stands in for the slow-motion button while it is away: a dial that fills as the button
// recharges and counts the seconds until it is back. It follows the crosshair component's own
// objects and timing, so it only shows what is going on.
class SlowMotionGauge : public ComponentOf<SlowMotionGauge> {
 public:
  static const ComponentType& describe();

  void update() override;

  ObjectRef Driver;       // the object that carries the crosshair component
  ObjectRef Dial;         // shown while the button is away
  ObjectRef Fill;         // a bar: how much of the recharge is done
  ObjectRef SecondsLeft;  // a label: whole seconds until the button is back

 private:
  void showAway(float done, const std::string& seconds);
  float recharged_ = 0.0f;  // scaled seconds since slow motion ended
};

}  // namespace fb
