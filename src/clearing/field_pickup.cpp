/*
 * Runs a pickup from its appearance until it is taken or its time is up. appear resets the age and
 * home position, and update then ages, moves and finally hides it. A tap pays out through
 * LVmanager's static fields, which the level reads in its own updates. Both covers and tapped ask
 * waiting first, so an expired or hidden pickup cannot pay.
 */
#include "clearing/field_pickup.h"

#include <cmath>

#include "clearing/lv_manager.h"
#include "clearing/virus_nest.h"
#include "platform/core/game.h"
#include "platform/ui/number_text.h"

namespace fb {
namespace {

constexpr float kBobPixels = 6.0f;
constexpr float kBlinkSeconds = 1.0f;  // before it goes

}  // namespace

const ComponentType& FieldPickup::describe() {
  static const ComponentType type = ComponentTypeBuilder<FieldPickup>("FieldPickup")
                                        .field("Nest", &FieldPickup::Nest)
                                        .field("Coins", &FieldPickup::Coins)
                                        .field("DoublesExp", &FieldPickup::DoublesExp)
                                        .field("LifeTime", &FieldPickup::LifeTime)
                                        .field("Radius", &FieldPickup::Radius)
                                        .field("PickSound", &FieldPickup::PickSound)
                                        .field("Badge", &FieldPickup::Badge)
                                        .build();
  return type;
}

void FieldPickup::appear(glm::vec2 position) {
  age_ = 0.0f;
  home_ = position;
  object().setPosition(glm::vec3(position, 0.0f));
  game().show(self());
}

void FieldPickup::update() {
  const auto* nest = game().component<VirusNest>(Nest);
  age_ += game().deltaTime();
  // A missing nest counts as a finished play, so the pickup goes away.
  if (!nest || !nest->playing() || age_ >= LifeTime) {
    game().hide(self());
    return;
  }
  const float bob = kBobPixels * std::sin(age_ * 5.0f);
  // Offsetting from home_ rather than the current position keeps the bob from drifting.
  object().setPosition(glm::vec3(home_.x, home_.y + bob, 0.0f));
  // With a LifeTime of 4 it blinks from age 3, switching every 0.1 s.
  const bool blinkedOut = LifeTime - age_ < kBlinkSeconds && std::fmod(age_, 0.2f) < 0.1f;
  if (object().ui && object().ui->image) {
    // Writing full alpha too undoes a dimmed frame left from an earlier appearance.
    object().ui->image->color.a = blinkedOut ? 0.25f : 1.0f;
  }
}

bool FieldPickup::waiting() const {
  return age_ < LifeTime && object().activeSelf();
}

bool FieldPickup::covers(glm::vec2 point) const {
  return waiting() && glm::length(point - game().screenRect(self()).center) <= Radius;
}

void FieldPickup::tapped() {
  if (!waiting()) {
    return;
  }
  if (Coins > 0) {
    LVmanager::CoinFind = saturatingAdd(LVmanager::CoinFind, Coins);
    LVmanager::GetCoinanim = true;
  }
  if (DoublesExp) {
    LVmanager::MultyplyEXP = true;
    game().show(Badge);
  }
  game().playOnce(self(), PickSound);
  game().hide(self());
}

}  // namespace fb
