#include <iostream>
#include <string>
#include <vector>

#include "app/career.h"
#include "app/command_line.h"
#include "app/demo.h"
#include "app/game_session.h"
#include "app/peer_bench.h"
#include "app/script_mode.h"
#include "app/soak.h"
#include "platform/process/sibling_program.h"

namespace {

using namespace fb;

// Every problem of build.json and of each scene, one a line, even when the build list itself
// has problems (the game would not start then).
int checkScenes(const CommandLine& command) {
  GameOptions options;
  if (command.assetDir) {
    options.assetDir = *command.assetDir;
  }
  GameSession game(options);
  const auto problems = game.scenes().checkAll();
  for (const auto& problem : problems) {
    std::cerr << problem << '\n';
  }
  std::cout << game.scenes().buildList().size() << " scenes checked, " << problems.size() << " problems\n";
  return problems.empty() ? 0 : 1;
}

// The soak keeps its progress in memory unless told where: it must not play over a player's own.
SoakOptions soakOptions(const CommandLine& command, const DemoOptions& demo) {
  SoakOptions soak;
  soak.demo = demo;
  soak.gameSeconds = *command.soak;
  if (command.dataDir) {
    soak.dataDir = std::filesystem::path(*command.dataDir);
  }
  return soak;
}

int runHeadlessScript(const CommandLine& options) {
  GameSession game(gameOptionsFor(options));
  if (auto problem = game.openFirstScene(options.scene); !problem.empty()) {
    std::cerr << problem << '\n';
    return 1;
  }
  return withScriptInput(*options.script, [&](std::istream& in) {
    return runScript(game, in, std::cout, options.framesPerSecond);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "frisbee: " << parsed.error << "\n" << usageText();
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << usageText();
    return 0;
  }
  if (options.checkScenes) {
    return checkScenes(options);
  }
  if (options.bench) {
    return runPeerBench(*options.bench, std::cout);
  }
  if (options.headless && options.script) {
    return runHeadlessScript(options);
  }
  if (options.headless) {
    DemoOptions demo;
    if (options.assetDir) {
      demo.assetDir = *options.assetDir;
    }
    demo.seed = options.seed;
    demo.framesPerSecond = options.framesPerSecond;
    if (options.balance) {
      return runBalancing(demo, std::cout);
    }
    if (options.soak) {
      return runSoak(soakOptions(options, demo), std::cout);
    }
    CareerOptions career;
    career.demo = demo;
    if (options.career) {
      career.levels = *options.career;
      career.economyTable = true;
    }
    return runCareer(career, std::cout);
  }
  // The window program is this one with the desktop libraries linked in.
  const std::string problem = replaceWithSibling("frisbee-window", argv);
  std::cerr << "frisbee: " << problem << "; --headless runs without it\n";
  return 1;
}
