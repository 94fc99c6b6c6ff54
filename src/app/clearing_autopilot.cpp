/*
 * Plays a clearing level by tapping the screen and reports how it went. One loop lets the pilot
 * set the input, runs a frame and looks up the level's manager again, until the back button shows
 * or the time is up. The results are copied from the manager before that button is pressed, as the
 * press leads out of the level.
 */
#include "app/clearing_autopilot.h"

#include <cstdio>

#include "app/game_session.h"
#include "clearing/field_pickup.h"
#include "clearing/lv_manager.h"
#include "clearing/virus.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

LVmanager* clearingManager(const World& world) {
  LVmanager* found = nullptr;
  world.forEachObject([&](const GameObject& object) {
    if (!found) {
      found = object.component<LVmanager>();
    }
  });
  return found;
}

// "Level" is level 1, "Level7" level 7.
int levelNumber(const std::string& scene) {
  // The name has to begin with keys::Level and go on with digits or nothing, since stoi throws on
  // other text.
  const std::string digits = scene.substr(std::string(keys::Level).size());
  return digits.empty() ? 1 : std::stoi(digits);
}

}  // namespace

void ClearingPilot::steer() {
  // framesToTap_ starts at 0, so the first call may tap at once. With 10 frames between taps, the
  // next 9 calls return here and the tenth taps.
  if (--framesToTap_ > 0) {
    return;
  }
  const GameObject* target = nullptr;
  // Below zero, so that a virus with ripeness 0 still counts. On a tie the first one met stays the
  // target.
  float ripest = -1.0f;
  bool pickup = false;
  engine_.world().forEachObject([&](const GameObject& object) {
    if (pickup || !object.activeInHierarchy()) {
      return;
    }
    if (const auto* coin = object.component<FieldPickup>(); coin && coin->waiting()) {
      target = &object;
      pickup = true;
    } else if (const auto* virus = object.component<Virus>();
               virus && virus->alive() && virus->ripeness() > ripest) {
      ripest = virus->ripeness();
      target = &object;
    }
  });
  if (!target) {
    // The counter is not reset here, so the search repeats on the next call.
    return;
  }
  framesToTap_ = framesBetweenTaps_;
  const glm::vec2 point = engine_.screenRect(ObjectRef{target->id()}).center;
  engine_.overrideNextInput({1, TouchPhase::Began, point, {0.0f, 0.0f}, false});
}

ClearingOutcome playClearingLevel(GameSession& game, const std::string& scene, int framesBetweenTaps,
                                  int framesPerSecond) {
  if (!game.openFirstScene(scene).empty()) {
    ClearingOutcome outcome;
    outcome.scene = scene;
    return outcome;
  }
  return finishClearingLevel(game, framesBetweenTaps, framesPerSecond);
}

ClearingOutcome finishClearingLevel(GameSession& game, int framesBetweenTaps, int framesPerSecond) {
  Engine& engine = game.engine();
  ClearingOutcome outcome;
  outcome.scene = engine.sceneName();
  ClearingPilot pilot(engine, framesBetweenTaps);
  const double step = 1.0 / framesPerSecond;
  LVmanager* manager = clearingManager(engine.world());
  // The timer, then the end at a fifth of the speed: 1 + 4 scaled seconds, and some to spare.
  const double limit = (manager ? manager->Timer : 50.0) + 5.0 + 8.0 * 5.0;
  // With 50 s on the timer the loop gives up after 95 s of unscaled time.
  const double start = engine.unscaledTime();
  while (manager && !engine.shown(manager->BtnBack) && engine.unscaledTime() - start < limit) {
    pilot.steer();
    game.frame(step);
    // The frame may have replaced the scene and its objects, so the old pointer must not be used
    // again.
    manager = clearingManager(engine.world());
  }
  if (!manager) {
    return outcome;
  }
  outcome.viruses = static_cast<int>(manager->AllVirus);
  outcome.cleared = static_cast<int>(manager->Risult);
  outcome.stars = manager->StarNOw;
  outcome.coins = manager->GetCoin;
  outcome.exp = manager->GetExp;
  outcome.secondsLeft = manager->Timer > 0.0f ? manager->Timer : 0.0f;
  if (engine.press(manager->BtnBack)) {
    game.frame(step);
  }
  outcome.finished = engine.sceneName() == "LevelSelect";
  // The engine may show the select screen by now, so the number comes from the saved name: after
  // "Level7" the flag of level 8 is read.
  outcome.nextOpened = game.store().getInt(keys::family(keys::Level, levelNumber(outcome.scene) + 1)) == 1;
  return outcome;
}

std::string clearingOutcomeLine(const ClearingOutcome& outcome) {
  char line[200];
  std::snprintf(line, sizeof line,
                "%-7s viruses cleared %2d/%-2d  %4.1f s left  stars %d  coins %3d  EXP %3d",
                outcome.scene.c_str(), outcome.cleared, outcome.viruses, outcome.secondsLeft, outcome.stars,
                outcome.coins, outcome.exp);
  return line;
}

}  // namespace fb
