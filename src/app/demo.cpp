/*
 * Plays shooting levels with the autopilot, collects what they earned and prints comparison
 * tables. playLevel is the core: steer, run a frame, observe, until the result panel is complete
 * or the time is up. Fresh plays wrap it in a session of their own, and balancing runs them for 20
 * levels at each finger speed before it prints. TimerManager holds part of the result in static
 * members, so an outcome has to be read before another level starts.
 */
#include "app/demo.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "app/autopilot.h"
#include "app/game_session.h"
#include "shooting/score_show.h"
#include "shooting/timer_manager.h"

namespace fb {
namespace {

// Returns the first TimerManager in object order, or null in a scene without one, which the
// callers take as no level being open.
TimerManager* levelManager(Engine& engine) {
  TimerManager* found = nullptr;
  engine.world().forEachObject([&](const GameObject& object) {
    if (!found) {
      found = object.component<TimerManager>();
    }
  });
  return found;
}

// An active panel isn't enough when it has a ScoreShow: the back button must show as well. A panel
// without one counts as complete as soon as it is active.
bool resultComplete(Engine& engine, const TimerManager& manager) {
  const GameObject* panel = engine.object(manager.finPanel);
  if (!panel || !panel->activeInHierarchy()) {
    return false;
  }
  const auto* reveal = panel->component<ScoreShow>();
  return !reveal || engine.shown(reveal->BackBTN);
}

// Gives an empty text when the object, its UI part or its label is missing.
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
  // Used for the limit alone, as later frames may destroy it. A timerGAME of 30 allows 30 * 5 + 60
  // = 210 s of unscaled time.
  const TimerManager* manager = levelManager(engine);
  const double limit = (manager ? manager->timerGAME : 30.0) * 5.0 + 60.0;
  while (engine.unscaledTime() - start < limit) {
    if (fingerSpeed > 0.0f) {
      pilot.steer();
    }
    game.frame(step);
    // Without a manager the level is gone, and levelOutcome below returns zero counts.
    if (!levelManager(engine)) {
      break;
    }
    watch.observe();
    if (levelResultComplete(engine)) {
      break;
    }
  }
  play.outcome = levelOutcome(engine);
  // The engine may be in another scene by now, so the name asked for replaces the one it reported.
  play.outcome.scene = scene;
  play.outcome.seconds = engine.unscaledTime() - start;
  play.report = watch.report();
  play.report.scene = scene;
  return play;
}

// The session lives only for this call, so a level can't start in a scene or engine state that an
// earlier play left behind.
LevelPlay playFreshLevel(const std::string& scene, float fingerSpeed, const DemoOptions& options) {
  GameOptions game;
  game.assetDir = options.assetDir;
  game.seed = options.seed;
  GameSession session(game);
  return playLevel(session, scene, fingerSpeed, options.framesPerSecond);
}

LevelPlay playFreshLevel(const std::string& scene, float fingerSpeed, std::uint64_t seed,
                         int framesPerSecond) {
  DemoOptions options;
  options.seed = seed;
  options.framesPerSecond = framesPerSecond;
  return playFreshLevel(scene, fingerSpeed, options);
}

namespace {

std::string percent(double share) {
  char cell[16];
  std::snprintf(cell, sizeof cell, "%.0f%%", 100.0 * share);
  return cell;
}

// Right-aligns text by padding on the left: "93%" at width 7 gets 4 spaces. Wider text comes back
// whole, as max() stops a negative count from turning into a huge size_t.
std::string cell(const std::string& text, int width) {
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') +
         text;
}

// A finger pixel moves the crosshair one game pixel with the first gun: 5 px/frame is a slow,
// careful drag (300 px/s), 20 a quick player's flick. Speed 0 never touches the screen.
constexpr float kFingerSpeeds[] = {0.0f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 40.0f};
constexpr std::size_t kSpeeds = std::size(kFingerSpeeds);
// kIdle and kQuick are positions in kFingerSpeeds. A speed inserted before the 20 has to move
// kQuick along, or the table's last columns describe a different player.
constexpr std::size_t kIdle = 0;
constexpr std::size_t kQuick = 5;  // 20 px/frame
using SpeedRow = std::array<LevelReport, kSpeeds>;

struct Columns {
  std::string names;
  std::string rule;
};

// The finger speeds' columns of a table, from the speed at `first` on.
Columns speedColumns(std::size_t first) {
  // A heading takes 1 + 7 + 2 = 10 characters, as wide as its piece of the rule, so the raw text
  // lines up. "40 px/f" just fills the 7.
  Columns columns;
  for (std::size_t i = first; i < kSpeeds; ++i) {
    const int speed = static_cast<int>(kFingerSpeeds[i]);
    const std::string name = speed == 0 ? "idle" : std::to_string(speed) + " px/f";
    columns.names += " " + cell(name, 7) + " |";
    columns.rule += "--------:|";
  }
  return columns;
}

// Starts a table row. min() keeps the unsigned 6 - size from wrapping around for names longer than
// 6; "Lv7" gets 3 spaces.
std::string levelCells(const LevelReport& level) {
  return "| " + level.scene + std::string(6 - std::min<std::size_t>(6, level.scene.size()), ' ') + "|" +
         cell(std::to_string(level.frisbees), 9) + " |" + cell(std::to_string(level.countdown), 8) + " |";
}

void printShares(const std::vector<SpeedRow>& rows, std::ostream& out) {
  const Columns speeds = speedColumns(kIdle);
  out << "| level | frisbees | seconds |" << speeds.names << " s left | lull s | out of reach | golden |\n";
  out << "|-------|---------:|--------:|" << speeds.rule << "-------:|-------:|-------------:|-------:|\n";
  for (const SpeedRow& row : rows) {
    const LevelReport& idle = row[kIdle];
    const LevelReport& quick = row[kQuick];
    std::string line = levelCells(idle);
    for (std::size_t i = kIdle; i < kSpeeds; ++i) {
      line += " " + cell(percent(row[i].hitShare()), 7) + " |";
    }
    char tail[96];
    // The temporary strings behind c_str() live until the end of this full expression, so snprintf
    // can read them. A pointer stored beforehand would dangle.
    std::snprintf(tail, sizeof tail, " %6s | %6.1f | %12s | %6s |",
                  quick.allHit() ? std::to_string(static_cast<int>(quick.secondsLeft)).c_str() : "-",
                  quick.longestLull,
                  (std::to_string(idle.outOfReach) + "/" + std::to_string(idle.launched)).c_str(),
                  idle.specialLauncher ? std::to_string(idle.golden).c_str() : "-");
    out << line << tail << '\n';
  }
}

// Where finger speed shows: points (a frisbee broken within 1.2 s of its throw is worth twice one
// picked off the floor later) and how soon the level is over.
void printPoints(const std::vector<SpeedRow>& rows, std::ostream& out) {
  const Columns speeds = speedColumns(kIdle + 1);
  out << "| level | frisbees | seconds |" << speeds.names << "\n";
  out << "|-------|---------:|--------:|" << speeds.rule << "\n";
  for (const SpeedRow& row : rows) {
    std::string line = levelCells(row[kIdle]);
    for (std::size_t i = kIdle + 1; i < kSpeeds; ++i) {
      const LevelReport& play = row[i];
      const std::string left = play.allHit() ? std::to_string(static_cast<int>(play.secondsLeft)) : "-";
      // "950 / 12" has 8 characters, one more than the cell, and is printed without padding.
      line += " " + cell(std::to_string(play.points) + " / " + left, 7) + " |";
    }
    out << line << "\n";
  }
}

}  // namespace

int runBalancing(const DemoOptions& options, std::ostream& out) {
  std::vector<SpeedRow> rows;
  for (int level = 1; level <= 20; ++level) {
    const std::string scene = "Lv" + std::to_string(level);
    // The reference is good only until the next emplace_back, which may move the rows.
    SpeedRow& row = rows.emplace_back();
    for (std::size_t i = 0; i < kSpeeds; ++i) {
      // The 20 * 7 = 140 plays share one seed, so within a row the finger speed is the only
      // setting that differs.
      row[i] = playFreshLevel(scene, kFingerSpeeds[i], options).report;
    }
  }
  out << "share of launched frisbees hit by finger speed (idle: never touches the screen); for the "
         "20 px/f player\nthe seconds left when the last frisbee broke and the longest time with "
         "nothing in flight while\nsome are still to throw; for the idle player the frisbees out of "
         "reach when the time ran out\nand the golden frisbees launched (- no special launcher)\n\n";
  printShares(rows, out);
  out << "\npoints scored / seconds left when the last frisbee broke (- not all hit), by finger speed\n\n";
  printPoints(rows, out);
  return 0;
}

}  // namespace fb
