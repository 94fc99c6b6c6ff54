#include "app/script_mode.h"

#include <string>

#include "app/game_session.h"
#include "platform/script/script_runner.h"

namespace fb {

int runScript(GameSession& game, std::istream& in, std::ostream& out, int framesPerSecond,
              ScriptFrames frames) {
  if (!frames.advance) {
    frames.advance = [&game](double seconds) { game.frame(seconds); };
  }
  ScriptContext context{game.engine(),
                        game.store(),
                        game.log(),
                        game.device(),
                        game.random(),
                        framesPerSecond,
                        std::move(frames.advance)};
  context.screenshot = std::move(frames.screenshot);
  ScriptRunner runner(std::move(context));
  std::string line;
  while (!runner.finished() && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) {
      continue;
    }
    out << runner.executeLine(line) << '\n' << std::flush;
  }
  game.store().flushNow();
  return 0;
}

}  // namespace fb
