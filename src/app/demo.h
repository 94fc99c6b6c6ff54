#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/level_watch.h"

namespace fb {

class Engine;
class GameSession;

struct LevelOutcome {
  std::string scene;
  int frisbees = 0;  // the level's number of frisbees
  int hit = 0;
  std::string rating;
  int stars = 0;
  int coins = 0;
  double seconds = 0.0;  // game time until the result panel was complete
};

struct LevelPlay {
  LevelOutcome outcome;
  LevelReport report;
};

// Plays one shooting level with the autopilot from its first frame until its result panel is
// complete (or a time limit passes). A finger speed of 0 is a player who never touches the screen.
LevelPlay playLevel(GameSession& game, const std::string& scene, float fingerSpeed, int framesPerSecond);
// The same in a game of its own with fresh progress.
LevelPlay playFreshLevel(const std::string& scene, float fingerSpeed, std::uint64_t seed,
                         int framesPerSecond);

// The shooting level now open: whether its result panel shows every part, and what it earned.
bool levelResultComplete(Engine& engine);
LevelOutcome levelOutcome(Engine& engine);
// The demo's line for one level.
std::string outcomeLine(const LevelOutcome& outcome);

struct DemoOptions {
  std::filesystem::path assetDir = FRISBEE_ASSET_DIR;  // where build.json and the scenes are
  std::uint64_t seed = 1;
  int framesPerSecond = 60;
  float fingerSpeed = 12.0f;  // pixels per frame: a fair player, neither slow nor sharp
};

// One level in a game of its own with fresh progress, from the scenes the options name.
LevelPlay playFreshLevel(const std::string& scene, float fingerSpeed, const DemoOptions& options);

// Plays every level at several finger speeds and by a player who does nothing, and prints the
// share of frisbees hit and how the level paced and kept its missed frisbees.
int runBalancing(const DemoOptions& options, std::ostream& out);

}  // namespace fb
