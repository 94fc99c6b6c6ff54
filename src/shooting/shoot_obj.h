#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace fb {

// A launcher: while the level has frisbees to launch, throws a copy of its frisbee template
// along its own forward direction every `waitingTime` seconds of scaled time.
class ShootOBJ : public ComponentOf<ShootOBJ> {
 public:
  static const ComponentType& describe();

  void update() override;
  void onTriggerEnter(GameObject& other) override;
  void shootFresbe();

  float timer = 0.0f;
  std::int32_t waitingTime = 5;
  float Speed = 111.0f;
  TemplateRef projectile;
  bool SpecialSpwn = false;
  ObjectRef SpawnObj;
};

}  // namespace fb
