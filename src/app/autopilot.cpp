/*
 * Computes one finger drag per frame from the crosshair's screen position and the predicted
 * position of the closest frisbee. The screen points of one call are kept for the next, which
 * derives each frisbee's movement from them, so steer() has to run once per frame.
 */
#include "app/autopilot.h"

#include <limits>
#include <vector>

#include "platform/core/engine.h"
#include "shooting/enemy_script.h"
#include "shooting/touch_move.h"

namespace fb {
namespace {

// Takes the first active object that has a TouchMove; null when there is none.
TouchMove* findCrosshairDriver(const World& world) {
  TouchMove* found = nullptr;
  world.forEachObject([&](const GameObject& object) {
    if (!found && object.activeInHierarchy()) {
      found = object.component<TouchMove>();
    }
  });
  return found;
}

}  // namespace

void Autopilot::steer() {
  TouchMove* driver = findCrosshairDriver(engine_.world());
  const GameObject* crosshair = driver ? engine_.object(driver->Croshair) : nullptr;
  // The speed is a divisor further down, so zero must not get past here.
  if (!crosshair || driver->speed <= 0.0f) {
    return;
  }
  const glm::vec2 screen(engine_.screenSize());
  const glm::vec2 aim = engine_.screenRect(driver->Croshair).center;

  std::unordered_map<ObjectId, glm::vec2> seen;
  int flying = 0;
  float nearest = std::numeric_limits<float>::max();
  glm::vec2 goal = aim;
  engine_.world().forEachObject([&](const GameObject& object) {
    const auto* frisbee = object.component<EnemyScript>();
    if (!frisbee || frisbee->health <= 0 || !object.activeInHierarchy() || object.parent().valid()) {
      return;
    }
    const auto point = engine_.worldToScreen(object.position());
    if (!point || point->x < 0 || point->y < 0 || point->x > screen.x || point->y > screen.y) {
      return;
    }
    ++flying;
    seen[object.id()] = *point;
    // Lead the target by the way it moved on screen since the previous frame.
    glm::vec2 ahead = *point;
    // A frisbee seen at x 100 and now at 110 is aimed at as if at 120; one without a previous
    // point is aimed at where it is.
    if (auto last = lastSeen_.find(object.id()); last != lastSeen_.end()) {
      ahead += *point - last->second;
    }
    const float distance = glm::length(ahead - aim);
    if (distance < nearest) {
      nearest = distance;
      goal = ahead;
    }
  });
  // Replaced whole, so a frisbee that left the screen does not return with an outdated point.
  lastSeen_ = std::move(seen);

  const GameObject* slowButton = engine_.object(driver->TimeSlowOBJ);
  if (flying >= 2 && slowButton && slowButton->activeInHierarchy()) {
    engine_.press(driver->TimeSlowOBJ);
  }

  // At speed 6 and a frame of 1/60 s, one finger pixel moves the crosshair 0.1 pixels, so a gap of
  // 30 needs a drag of 300 before the limit.
  const float crosshairPerFingerPixel = driver->speed * engine_.unscaledDeltaTime();
  const float frameTime = crosshairPerFingerPixel > 0.0f ? crosshairPerFingerPixel : driver->speed / 60.0f;
  glm::vec2 finger = (goal - aim) / frameTime;
  const float length = glm::length(finger);
  // Also ends the call when no frisbee was found, as the goal is then still the aim point.
  if (length < 0.25f) {
    return;
  }
  if (length > fingerSpeed_) {
    finger *= fingerSpeed_ / length;
  }
  engine_.overrideNextInput({1, TouchPhase::Moved, aim, finger, false});
}

}  // namespace fb
