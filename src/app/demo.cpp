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

LevelPlay playLevel(GameSession& game, const std::string& scene, float fingerSpeed, int framesPerSecond) {
  LevelPlay play;
  if (auto problem = game.openFirstScene(scene); !problem.empty()) {
    play.outcome.scene = scene;
    play.outcome.rating = "not opened: " + problem;
    return play;
  }
  Engine& engine = game.engine();
  Autopilot pilot(engine, fingerSpeed);
  LevelWatch watch(engine);
  const double step = 1.0 / framesPerSecond;
  const double start = engine.unscaledTime();
  const TimerManager* manager = levelManager(engine);
  const double limit = (manager ? manager->timerGAME : 30.0) * 5.0 + 60.0;
  while (engine.unscaledTime() - start < limit) {
    if (fingerSpeed > 0.0f) {
      pilot.steer();
    }
    game.frame(step);
    if (!levelManager(engine)) {
      break;
    }
    watch.observe();
    if (levelResultComplete(engine)) {
      break;
    }
  }
  play.outcome = levelOutcome(engine);
  play.outcome.scene = scene;
  play.outcome.seconds = engine.unscaledTime() - start;
  play.report = watch.report();
  play.report.scene = scene;
  return play;
}

LevelPlay playFreshLevel(const std::string& scene, float fingerSpeed, std::uint64_t seed,
                         int framesPerSecond) {
  GameOptions options;
  options.seed = seed;
  GameSession game(options);
  return playLevel(game, scene, fingerSpeed, framesPerSecond);
}

namespace {

std::string percent(double share) {
  char cell[16];
  std::snprintf(cell, sizeof cell, "%.0f%%", 100.0 * share);
  return cell;
}

std::string cell(const std::string& text, int width) {
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') +
         text;
}

}  // namespace

int runBalancing(const DemoOptions& options, std::ostream& out) {
  // A finger pixel moves the crosshair one game pixel with the first gun: 5 px/frame is a slow,
  // careful drag (300 px/s), 20 a quick player's flick. Speed 0 never touches the screen.
  const float speeds[] = {0.0f, 5.0f, 10.0f, 20.0f, 40.0f};
  const float good = 20.0f;
  out << "share of launched frisbees hit by finger speed (idle: never touches the screen); for the "
         "20 px/f player\nthe seconds left when the last frisbee broke and the longest time with "
         "nothing in flight while\nsome are still to throw; for the idle player the frisbees out of "
         "reach when the time ran out\nand the golden frisbees launched (- no special launcher)\n\n";
  out << "| level | frisbees | seconds |  idle | 5 px/f | 10 px/f | 20 px/f | 40 px/f | s left | lull s "
         "| out of reach | golden |\n";
  out << "|-------|---------:|--------:|------:|-------:|--------:|--------:|--------:|-------:|-------:"
         "|-------------:|-------:|\n";
  for (int level = 1; level <= 20; ++level) {
    const std::string scene = "Lv" + std::to_string(level);
    std::string row = "| " + scene + std::string(6 - scene.size(), ' ') + "|";
    LevelReport idle;
    LevelReport quick;
    std::string shares;
    for (float speed : speeds) {
      const LevelReport report = playFreshLevel(scene, speed, options.seed, options.framesPerSecond).report;
      idle = speed == 0.0f ? report : idle;
      quick = speed == good ? report : quick;
      shares += cell(percent(report.hitShare()), speed == 0.0f ? 6 : speed < 10.0f ? 7 : 8) + " |";
    }
    row += cell(std::to_string(idle.frisbees), 9) + " |" + cell(std::to_string(idle.countdown), 8) + " |" +
           shares;
    char tail[96];
    std::snprintf(tail, sizeof tail, " %6s | %6.1f | %12s | %6s |",
                  quick.allHit() ? std::to_string(static_cast<int>(quick.secondsLeft)).c_str() : "-",
                  quick.longestLull,
                  (std::to_string(idle.outOfReach) + "/" + std::to_string(idle.launched)).c_str(),
                  idle.specialLauncher ? std::to_string(idle.golden).c_str() : "-");
    out << row << tail << '\n';
  }
  return 0;
}

}  // namespace fb
