#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace fb {

// A frisbee: its health, its age, and its break-up into effects and points.
class EnemyScript : public ComponentOf<EnemyScript> {
 public:
  static const ComponentType& describe();

  void start() override;
  void fixedUpdate() override;

  std::int32_t health = 2;
  ObjectRef EnemyObj;  // the whole frisbee, removed at break-up
  TemplateRef DieFx5;
  TemplateRef DieFx10;
  std::int32_t Point = 0;
  float timer = 0.0f;  // age in scaled seconds, counted on fixed steps
  bool Special = false;
  TemplateRef DieFx50;
  TemplateRef PecahanOBj;

  // Hit within this age: 10 points, later 5.
  static constexpr float kQuickHitAge = 1.2f;

 private:
  void breakUp();
  bool broken_ = false;
};

}  // namespace fb
