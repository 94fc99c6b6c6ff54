#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/game_session.h"

namespace fb {

struct CommandLine {
  bool headless = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> dataDir;
  std::optional<std::string> assetDir;
  std::uint64_t seed = 1;
  int framesPerSecond = 60;
  std::string scene;  // opened first instead of the first scene of the build
  bool checkScenes = false;
  bool demo = false;
  bool balance = false;
  std::optional<int> career;  // levels of the career run
  std::optional<int> soak;    // seconds of game time of the soak
  std::optional<std::string> bench;
  bool fullscreen = false;
  std::optional<std::string> screenshot;
  int frames = 60;
  bool help = false;
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments);
const char* usageText();
// The game's settings from the command line; progress in the user's data folder by default.
GameOptions gameOptionsFor(const CommandLine& options);

}  // namespace fb
