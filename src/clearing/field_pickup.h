#pragma once

#include <cstdint>

#include "clearing/tappable.h"
#include "platform/core/asset_ref.h"
#include "platform/core/component.h"

namespace fb {

// A pooled pickup on the clearing field: it bobs for `LifeTime` seconds, blinks in its last
// second and goes. Touched in time, a coin adds `Coins` to LVmanager::CoinFind and asks for the
// coin effect; the rare vial (`DoublesExp`) doubles the play's EXP and shows `Badge`.
class FieldPickup : public ComponentOf<FieldPickup>, public Tappable {
 public:
  static const ComponentType& describe();

  void update() override;

  bool covers(glm::vec2 point) const override;
  void tapped() override;
  int tapPriority() const override { return 1; }

  // Shows it at `position` (game pixels) for its lifetime.
  void appear(glm::vec2 position);
  bool waiting() const;

  ObjectRef Nest;
  std::int32_t Coins = 5;
  bool DoublesExp = false;
  float LifeTime = 4.0f;  // scaled seconds
  float Radius = 34.0f;   // touch radius in game pixels
  ClipRef PickSound;
  ObjectRef Badge;

 private:
  float age_ = 0.0f;
  glm::vec2 home_{0.0f};
};

}  // namespace fb
