#pragma once

#include "platform/core/component.h"

namespace fb {

// The player's weapon: keeps the crosshair on screen, damages the frisbee under it every frame,
// follows the first finger's drag, and runs slow motion from the slow-motion button.
class TouchMove : public ComponentOf<TouchMove> {
 public:
  static const ComponentType& describe();

  // Set by the level's all-hit end: the slow-motion button then stays away after its recharge.
  static inline bool end = false;

  void start() override;
  void update() override;
  void OnSlomo();

  float speed = 60.0f;
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;
  glm::vec2 touchDeltaPosition{0.0f};
  ObjectRef Croshair;
  bool CanShoot = false;
  ObjectRef FlashPanel;
  bool OnHit = false;
  float SlomoTime = 0.2f;
  ObjectRef TimeSlowOBJ;
  float SlomoCharge = 10.0f;
  ObjectRef SlomoFX;
  ObjectRef EndSlomoSound;

  static constexpr int kDamagePerFrame = 5;
  static constexpr float kSlowTimeScale = 0.2f;

 private:
  void applyGunLevel(int gunLevel);
  void keepInBounds();
  void shoot();
  void followDrag();

  Sequence SlomoON();
  Sequence TimeSlowICON();
  Sequence EndSoundOff();
  Sequence OnHitTime();
};

}  // namespace fb
