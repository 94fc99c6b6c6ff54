#include "shooting/slow_motion_gauge.h"

#include <cmath>
#include <string>

#include "platform/core/game.h"
#include "platform/ui/number_text.h"
#include "shooting/touch_move.h"

namespace fb {

const ComponentType& SlowMotionGauge::describe() {
  static const ComponentType type = ComponentTypeBuilder<SlowMotionGauge>("SlowMotionGauge")
                                        .field("Driver", &SlowMotionGauge::Driver)
                                        .field("Dial", &SlowMotionGauge::Dial)
                                        .field("Fill", &SlowMotionGauge::Fill)
                                        .field("SecondsLeft", &SlowMotionGauge::SecondsLeft)
                                        .build();
  return type;
}

// Ready: the button itself shows. Slow: the screen's tint shows it. Recharging: it fills over the gun's
// recharge time. After the recharge the button is back, or, once every frisbee was hit, gone.
void SlowMotionGauge::update() {
  const GameObject* driver = game().object(Driver);
  const auto* crosshair = driver ? driver->component<TouchMove>() : nullptr;
  if (!crosshair || game().shown(crosshair->TimeSlowOBJ)) {
    recharged_ = 0.0f;
    game().hide(Dial);
    return;
  }
  if (game().shown(crosshair->SlomoFX)) {
    recharged_ = 0.0f;  // slow motion itself is the tint over the screen
    game().hide(Dial);
    return;
  }
  recharged_ += game().deltaTime();
  const float charge = crosshair->SlomoCharge;
  if (recharged_ >= charge || charge <= 0.0f) {
    game().hide(Dial);
    return;
  }
  showAway(recharged_ / charge, numberText(static_cast<std::int32_t>(std::ceil(charge - recharged_))));
}

void SlowMotionGauge::showAway(float done, const std::string& seconds) {
  game().show(Dial);
  game().setFill(Fill, done);
  game().setText(SecondsLeft, seconds);
}

}  // namespace fb
