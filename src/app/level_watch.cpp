/*
 * Measures one play of a shooting level by looking at the world after each frame. The constructor
 * finds the level's manager and crosshair and notes the starting numbers; observe() then folds the
 * current counters and the frisbees in flight into a running report, which report() copies out at
 * any time. Golden frisbees, lulls and the moment of the last hit are caught only in the frames
 * observe() sees, so skipped frames lose them. Without an active manager the report keeps its
 * starting values.
 */
#include "app/level_watch.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "shooting/enemy_script.h"
#include "shooting/shoot_obj.h"
#include "shooting/timer_manager.h"
#include "shooting/touch_move.h"

namespace fb {
namespace {

// Null when no active object carries a T. The visit runs on over the remaining objects, so the
// check on `found` keeps a later match from replacing the first.
template <typename T>
const T* firstShown(const World& world) {
  const T* found = nullptr;
  world.forEachObject([&](const GameObject& object) {
    if (!found && object.activeInHierarchy()) {
      found = object.component<T>();
    }
  });
  return found;
}

// Frisbees in play: the launched copies, which stand at the root (templates sit in a hidden group).
template <typename Visit>
void forEachFrisbee(const World& world, Visit&& visit) {
  world.forEachObject([&](const GameObject& object) {
    const auto* frisbee = object.component<EnemyScript>();
    if (frisbee && object.activeInHierarchy() && !object.parent().valid()) {
      visit(object, *frisbee);
    }
  });
}

bool hasSpecialLauncher(const World& world) {
  bool found = false;
  world.forEachObject([&](const GameObject& object) {
    const auto* launcher = object.component<ShootOBJ>();
    found = found || (launcher && launcher->SpecialSpwn && object.activeInHierarchy());
  });
  return found;
}

}  // namespace

// The manager and crosshair are looked up once and not refreshed, so build the watch after the
// level's scene is open.
LevelWatch::LevelWatch(Engine& engine)
    : engine_(engine),
      manager_(firstShown<TimerManager>(engine.world())),
      crosshair_(firstShown<TouchMove>(engine.world())) {
  report_.scene = engine.sceneName();
  report_.specialLauncher = hasSpecialLauncher(engine.world());
  if (manager_) {
    report_.frisbees = static_cast<int>(manager_->SetALLfresbe);
    report_.countdown = static_cast<int>(manager_->timerGAME);
  }
}

void LevelWatch::observe() {
  if (!manager_) {
    return;
  }
  // Allfresbe counts down the frisbees still to throw: 20 set and 5 left means 15 launched, and a
  // count of -1 gives 21.
  report_.launched = static_cast<int>(manager_->SetALLfresbe - TimerManager::Allfresbe);
  report_.hit = static_cast<int>(TimerManager::HitCount);
  // The first observed frame sets the baseline, so 120 carried in and 135 now makes 15 points.
  if (!startScore_) {
    startScore_ = TimerManager::Score;
  }
  report_.points = TimerManager::Score - *startScore_;
  const bool allHit = TimerManager::HitCount >= manager_->SetALLfresbe;
  // Recorded once, since a stored value of 0 or more makes allHit() true. The clamp matters: a
  // countdown just below zero would otherwise read as "not all hit".
  if (allHit && !report_.allHit()) {
    report_.secondsLeft = std::max(0.0f, manager_->timerGAME);
  }
  if (manager_->timerGAME <= 0.0f && !timedOut_ && !allHit) {
    timedOut_ = true;
    report_.outOfReach = countOutOfReach();
  }

  bool flying = false;
  forEachFrisbee(engine_.world(), [&](const GameObject& object, const EnemyScript& frisbee) {
    // A set of ids, so a golden frisbee seen in many frames counts once and stays counted after it
    // is gone.
    if (frisbee.Special) {
      golden_.insert(object.id());
    }
    flying = flying || frisbee.timer < kJustThrown || inFlight(object.id());
  });
  report_.golden = static_cast<int>(golden_.size());
  const bool toThrow = TimerManager::Allfresbe > 0.0f && manager_->timerGAME > 0.0f && !allHit;
  // One frame with something in flight resets the lull, so separate waits of 1.2 s and 0.8 s give
  // a longest lull of 1.2, not 2.0.
  lull_ = (toThrow && !flying) ? lull_ + engine_.deltaTime() : 0.0;
  report_.longestLull = std::max(report_.longestLull, lull_);
}

LevelReport LevelWatch::report() const {
  return report_;
}

bool LevelWatch::inFlight(ObjectId frisbee) const {
  const BodyId body = engine_.bodyOf(ObjectRef{frisbee});
  return body.valid() && glm::length(engine_.physics().linearVelocity(body)) > kFlightSpeed;
}

// Reachable: the crosshair can be brought over it and a ray through it meets a frisbee (this
// one, or one in front of it that goes first).
bool LevelWatch::reachable(ObjectId frisbee) const {
  const GameObject* object = engine_.object(frisbee);
  const GameObject* aim = crosshair_ ? engine_.object(crosshair_->Croshair) : nullptr;
  if (!object || !aim) {
    return false;
  }
  const auto point = engine_.worldToScreen(object->position());
  if (!point) {
    return false;
  }
  // The bounds hold the crosshair's designed position; its anchors place it on this screen.
  const glm::vec2 shift = engine_.screenRect(crosshair_->Croshair).center - glm::vec2(aim->position());
  // With xMin -150, xMax 150 and a shift of 210, the crosshair covers 60 to 360 across the screen.
  const glm::vec2 low = glm::vec2(crosshair_->xMin, crosshair_->yMin) + shift;
  const glm::vec2 high = glm::vec2(crosshair_->xMax, crosshair_->yMax) + shift;
  if (glm::any(glm::lessThan(*point, low)) || glm::any(glm::greaterThan(*point, high))) {
    return false;
  }
  const auto hit = engine_.raycastFromCamera(*point);
  const GameObject* met = hit ? engine_.object(*hit) : nullptr;
  return met && met->tag() == "Enemy";
}

int LevelWatch::countOutOfReach() const {
  int count = 0;
  forEachFrisbee(engine_.world(), [&](const GameObject& object, const EnemyScript&) {
    count += reachable(object.id()) ? 0 : 1;
  });
  return count;
}

}  // namespace fb
