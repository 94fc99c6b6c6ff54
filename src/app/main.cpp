#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/demo.h"
#include "app/game.h"
#include "app/peer_bench.h"
#include "app/script_mode.h"
#include "app/window_mode.h"
#include "platform/device/user_data_dir.h"

namespace {

using namespace fb;

GameOptions gameOptions(const CommandLine& options) {
  GameOptions game;
  game.dataDir = options.dataDir ? std::filesystem::path(*options.dataDir) : userDataDir();
  game.seed = options.seed;
  game.echoLog = true;
  return game;
}

// Every problem of build.json and of each scene, one a line, even when the build list itself
// has problems (the game would not start then).
int checkScenes() {
  GameOptions options;
  Game game(options);
  const auto problems = game.scenes().checkAll();
  for (const auto& problem : problems) {
    std::cerr << problem << '\n';
  }
  std::cout << game.scenes().buildList().size() << " scenes checked, " << problems.size() << " problems\n";
  return problems.empty() ? 0 : 1;
}

int runHeadlessScript(const CommandLine& options) {
  Game game(gameOptions(options));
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
    return checkScenes();
  }
  if (options.bench) {
    return runPeerBench(*options.bench, std::cout);
  }
  if (options.headless && options.script) {
    return runHeadlessScript(options);
  }
  if (options.headless) {
    DemoOptions demo;
    demo.seed = options.seed;
    demo.framesPerSecond = options.framesPerSecond;
    return options.balance ? runBalancing(demo, std::cout) : runDemo(demo, std::cout);
  }
  return runWindow(options, gameOptions(options));
}
