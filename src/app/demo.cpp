#include "app/demo.h"

#include <cstdio>

#include "app/autopilot.h"
#include "app/game_session.h"
#include "shooting/score_show.h"
#include "shooting/timer_manager.h"

namespace fb {
namespace {

TimerManager* levelManager(Engine& engine) {
  TimerManager* found = nullptr;
  engine.world().forEachObject([&](const GameObject& object) {
    if (!found) {
      found = object.component<TimerManager>();
    }
  });
  return found;
}

bool resultComplete(Engine& engine, const TimerManager& manager) {
  const GameObject* panel = engine.object(manager.finPanel);
  if (!panel || !panel->activeInHierarchy()) {
    return false;
  }
  const auto* reveal = panel->component<ScoreShow>();
  return !reveal || engine.shown(reveal->BackBTN);
}

std::string labelText(Engine& engine, ObjectRef label) {
  const GameObject* object = engine.object(label);
  return object && object->ui && object->ui->label ? object->ui->label->text : "";
}

}  // namespace

bool levelResultComplete(Engine& engine) {
  const TimerManager* manager = levelManager(engine);
  return manager && resultComplete(engine, *manager);
}

LevelOutcome levelOutcome(Engine& engine) {
  LevelOutcome outcome;
  outcome.scene = engine.sceneName();
  if (const TimerManager* manager = levelManager(engine)) {
    // Launchers that fire in the same frame may overshoot the plan; count what flew.
    outcome.frisbees = static_cast<int>(manager->SetALLfresbe - TimerManager::Allfresbe);
    outcome.hit = static_cast<int>(TimerManager::HitCount);
    outcome.rating = labelText(engine, manager->PujianUI);
    outcome.stars = manager->StarGETNom;
    outcome.coins = manager->GetCoin;
  }
  return outcome;
}

std::string outcomeLine(const LevelOutcome& outcome) {
  char line[200];
  std::snprintf(line, sizeof line, "%-5s frisbees hit %2d/%-2d  %-9s  stars %d  coins %3d",
                outcome.scene.c_str(), outcome.hit, outcome.frisbees, outcome.rating.c_str(), outcome.stars,
                outcome.coins);
  return line;
}

LevelOutcome playLevel(GameSession& game, const std::string& scene, float fingerSpeed, int framesPerSecond) {
  if (auto problem = game.openFirstScene(scene); !problem.empty()) {
    LevelOutcome failed;
    failed.scene = scene;
    failed.rating = "not opened: " + problem;
    return failed;
  }
  Engine& engine = game.engine();
  Autopilot pilot(engine, fingerSpeed);
  const double step = 1.0 / framesPerSecond;
  const double start = engine.unscaledTime();
  const TimerManager* manager = levelManager(engine);
  const double limit = (manager ? manager->timerGAME : 30.0) * 5.0 + 60.0;
  while (engine.unscaledTime() - start < limit) {
    pilot.steer();
    game.frame(step);
    if (!levelManager(engine) || levelResultComplete(engine)) {
      break;
    }
  }
  LevelOutcome outcome = levelOutcome(engine);
  outcome.scene = scene;
  outcome.seconds = engine.unscaledTime() - start;
  return outcome;
}

int runBalancing(const DemoOptions& options, std::ostream& out) {
  // A finger pixel moves the crosshair one game pixel with the first gun: 5 px/frame is a slow,
  // careful drag (300 px/s), 20 a quick player's flick.
  const float speeds[] = {5.0f, 10.0f, 20.0f, 40.0f};
  out << "share of launched frisbees hit, by finger speed\nlevel  ";
  for (float speed : speeds) {
    char heading[32];
    std::snprintf(heading, sizeof heading, "  %3.0f px/f", speed);
    out << heading;
  }
  out << '\n';
  for (int level = 1; level <= 20; ++level) {
    char row[32];
    std::snprintf(row, sizeof row, "Lv%-4d ", level);
    out << row;
    for (float speed : speeds) {
      GameOptions gameOptions;
      gameOptions.seed = options.seed;
      GameSession game(gameOptions);
      const auto outcome = playLevel(game, "Lv" + std::to_string(level), speed, options.framesPerSecond);
      char cell[32];
      std::snprintf(cell, sizeof cell, "  %8.0f%%",
                    outcome.frisbees > 0 ? 100.0 * outcome.hit / outcome.frisbees : 0.0);
      out << cell;
    }
    out << '\n';
  }
  return 0;
}

}  // namespace fb
