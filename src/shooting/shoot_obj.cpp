#include "shooting/shoot_obj.h"

#include "platform/core/game.h"
#include "shooting/timer_manager.h"

namespace fb {

const ComponentType& ShootOBJ::describe() {
  static const ComponentType type = ComponentTypeBuilder<ShootOBJ>("ShootOBJ")
                                        .field("timer", &ShootOBJ::timer)
                                        .field("waitingTime", &ShootOBJ::waitingTime)
                                        .field("Speed", &ShootOBJ::Speed)
                                        .field("projectile", &ShootOBJ::projectile)
                                        .field("SpecialSpwn", &ShootOBJ::SpecialSpwn)
                                        .field("SpawnObj", &ShootOBJ::SpawnObj)
                                        .action("shootFresbe", &ShootOBJ::shootFresbe)
                                        .build();
  return type;
}

// The part of a frame that overshoots the wait is dropped at each launch.
void ShootOBJ::update() {
  if (TimerManager::Allfresbe <= 0.0f) {
    timer = 0.0f;
    return;
  }
  timer += game().deltaTime();
  if (timer > static_cast<float>(waitingTime)) {
    shootFresbe();
    timer = 0.0f;
  }
}

// The copy lowers the count itself when it starts, so launchers firing in the same frame can
// overshoot the level's number of frisbees.
void ShootOBJ::shootFresbe() {
  const ObjectRef frisbee =
      game().instantiate(projectile, object().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (frisbee.empty()) {
    return;
  }
  game().addForce(frisbee, object().forward() * Speed);
  if (SpecialSpwn) {
    game().hide(SpawnObj);
  }
}

void ShootOBJ::onTriggerEnter(GameObject& other) {
  if (other.tag() == "Destroyer") {
    TimerManager::Allfresbe -= 1.0f;
    game().destroy(projectile);
  }
}

}  // namespace fb
