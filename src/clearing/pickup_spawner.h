#pragma once

#include "platform/core/component.h"

namespace fb {

class FieldPickup;

// Puts the FieldPickup children of its object on the clearing field while the level is played:
// a coin about every `CoinEvery` seconds, and in a share `VialChance` of plays one EXP vial at a
// random moment of the middle half of the countdown.
class PickupSpawner : public ComponentOf<PickupSpawner> {
 public:
  static const ComponentType& describe();

  void update() override;

  ObjectRef Nest;
  float CoinEvery = 6.0f;    // scaled seconds, on average
  float VialChance = 0.35f;  // 0..1

 private:
  void plan(float playSeconds);
  FieldPickup* idle(bool vial) const;
  void drop(FieldPickup& pickup);

  bool planned_ = false;
  float elapsed_ = 0.0f;
  float nextCoin_ = 0.0f;
  float vialAt_ = -1.0f;  // never when negative
};

}  // namespace fb
