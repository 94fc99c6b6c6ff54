/*
 * Ages a target in fixed steps and breaks it up once its health is zero or less. The age and the
 * Special flag decide the points, the points decide the effect, and the result goes into the
 * static totals of TimerManager, which all targets share. Health is only read here.
 */
#include "shooting/enemy_script.h"

#include "platform/core/game.h"
#include "platform/ui/number_text.h"
#include "shooting/timer_manager.h"

namespace fb {

const ComponentType& EnemyScript::describe() {
  static const ComponentType type = ComponentTypeBuilder<EnemyScript>("EnemyScript")
                                        .field("health", &EnemyScript::health)
                                        .field("EnemyObj", &EnemyScript::EnemyObj)
                                        .field("DieFx5", &EnemyScript::DieFx5)
                                        .field("DieFx10", &EnemyScript::DieFx10)
                                        .field("Point", &EnemyScript::Point)
                                        .field("timer", &EnemyScript::timer)
                                        .field("Special", &EnemyScript::Special)
                                        .field("DieFx50", &EnemyScript::DieFx50)
                                        .field("PecahanOBj", &EnemyScript::PecahanOBj)
                                        .build();
  return type;
}

void EnemyScript::start() {
  TimerManager::Allfresbe -= 1.0f;
}

void EnemyScript::fixedUpdate() {
  // Added before the health check, so the step that breaks the target still counts towards its
  // age.
  timer += game().fixedDeltaTime();
  // Without broken_, a further fixed step after the break would score the same target again.
  if (health > 0 || broken_) {
    return;
  }
  breakUp();
}

void EnemyScript::breakUp() {
  broken_ = true;
  Point = pointsFor(Special, timer);
  // 50 points take DieFx50, 5 take DieFx5, and any other value falls to DieFx10.
  const ObjectRef effect = Point == 50 ? DieFx50 : Point == 5 ? DieFx5 : DieFx10;
  // When EnemyObj finds no object, this component's own object supplies the position and rotation.
  const GameObject* whole = game().object(EnemyObj);
  const GameObject& at = whole ? *whole : object();
  const glm::vec3 position = at.position();
  const glm::quat rotation = at.rotation();
  game().instantiate(effect, position, rotation);
  game().instantiate(PecahanOBj, position, rotation);
  TimerManager::HitCount += 1.0f;
  TimerManager::Minfresbe -= 1.0f;
  TimerManager::Score = saturatingAdd(TimerManager::Score, Point);
  game().destroy(EnemyObj);
}

}  // namespace fb
