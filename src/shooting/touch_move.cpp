#include "shooting/touch_move.h"

#include <algorithm>

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "platform/ui/number_text.h"
#include "progress/progress_keys.h"
#include "shooting/enemy_script.h"

namespace fb {
namespace {

struct GunFeel {
  float speed;
  float slomoTime;    // scaled seconds
  float slomoCharge;  // scaled seconds
};

// Index: the stored gun level 0..8 (0 is gun 1, never chosen).
constexpr GunFeel kGunFeel[] = {
    {60, 0.2f, 10}, {60, 0.2f, 10}, {70, 0.3f, 8},     {80, 0.5f, 5}, {90, 0.8f, 4},
    {100, 1, 3},    {110, 1.2f, 2}, {120, 1.5f, 1.5f}, {150, 2, 1},
};

}  // namespace

const ComponentType& TouchMove::describe() {
  static const ComponentType type = ComponentTypeBuilder<TouchMove>("TouchMove")
                                        .field("speed", &TouchMove::speed)
                                        .field("xMin", &TouchMove::xMin)
                                        .field("xMax", &TouchMove::xMax)
                                        .field("yMin", &TouchMove::yMin)
                                        .field("yMax", &TouchMove::yMax)
                                        .field("touchDeltaPosition", &TouchMove::touchDeltaPosition)
                                        .field("Croshair", &TouchMove::Croshair)
                                        .field("CanShoot", &TouchMove::CanShoot)
                                        .field("FlashPanel", &TouchMove::FlashPanel)
                                        .field("OnHit", &TouchMove::OnHit)
                                        .field("SlomoTime", &TouchMove::SlomoTime)
                                        .field("TimeSlowOBJ", &TouchMove::TimeSlowOBJ)
                                        .field("SlomoCharge", &TouchMove::SlomoCharge)
                                        .field("SlomoFX", &TouchMove::SlomoFX)
                                        .field("EndSlomoSound", &TouchMove::EndSlomoSound)
                                        .action("OnSlomo", &TouchMove::OnSlomo)
                                        .classVariable("end", &TouchMove::end)
                                        .build();
  return type;
}

// The three objects are found among those shown when the scene starts.
void TouchMove::start() {
  end = false;
  TimeSlowOBJ = game().findShown("TimeSlow");
  SlomoFX = game().findShown("SlomoFx");
  game().hide(SlomoFX);
  EndSlomoSound = game().findShown("EndSlomoSound");
  game().hide(EndSlomoSound);
  applyGunLevel(game().store().getInt(keys::GunsLv));
}

void TouchMove::applyGunLevel(int gunLevel) {
  if (gunLevel < 0 || gunLevel > 8) {
    return;  // keeps the scene's own values
  }
  const GunFeel& feel = kGunFeel[gunLevel];
  speed = feel.speed;
  SlomoTime = feel.slomoTime;
  SlomoCharge = feel.slomoCharge;
}

void TouchMove::update() {
  keepInBounds();
  shoot();
  followDrag();
}

// The drag below may carry the crosshair past a bound for the rest of the frame.
void TouchMove::keepInBounds() {
  GameObject& self = object();
  glm::vec3 position = self.position();
  position.x = std::max(xMin, std::min(position.x, xMax));
  position.y = std::max(yMin, std::min(position.y, yMax));
  self.setPosition(position);
}

// Damage goes to the nearest collider on the ray only; anything else on the ray shields.
void TouchMove::shoot() {
  // The ray goes through where the crosshair is drawn, which its anchors place on the screen.
  const auto aim = game().screenPoint(Croshair);
  if (!aim) {
    return;
  }
  const auto hit = game().raycastFromCamera(*aim);
  GameObject* target = hit ? game().object(*hit) : nullptr;
  if (!target || target->tag() != "Enemy") {
    return;
  }
  startSequence(OnHitTime());
  OnHit = true;
  if (auto* frisbee = target->component<EnemyScript>()) {
    frisbee->health = saturatingAdd(frisbee->health, -kDamagePerFrame);
  }
}

// Unscaled frame time: the crosshair keeps its speed in slow motion and while paused.
void TouchMove::followDrag() {
  const InputState& input = game().input();
  if (input.touchCount < 1 || input.firstPhase != TouchPhase::Moved) {
    return;
  }
  touchDeltaPosition = input.firstDelta;
  const float step = speed * game().unscaledDeltaTime();
  object().translateOwn(glm::vec3(touchDeltaPosition.x * step, touchDeltaPosition.y * step, 0.0f));
}

void TouchMove::OnSlomo() {
  startSequence(SlomoON());
  game().show(SlomoFX);
  game().hide(TimeSlowOBJ);
}

Sequence TouchMove::SlomoON() {
  game().setTimeScale(kSlowTimeScale);
  co_await wait(SlomoTime);
  game().show(EndSlomoSound);
  game().hide(SlomoFX);
  game().setTimeScale(1.0f);
  startSequence(TimeSlowICON());
  startSequence(EndSoundOff());
}

Sequence TouchMove::TimeSlowICON() {
  co_await wait(SlomoCharge);
  game().setActive(TimeSlowOBJ, !end);
}

Sequence TouchMove::EndSoundOff() {
  co_await wait(1.0);
  game().hide(EndSlomoSound);
}

// Each flash hides the panel when its own wait ends, even if a later hit showed it since.
Sequence TouchMove::OnHitTime() {
  game().show(FlashPanel);
  co_await wait(0.2);
  game().hide(FlashPanel);
}

}  // namespace fb
