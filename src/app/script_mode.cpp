/*
 * Plays a game from lines of commands. withScriptInput opens the source and passes the stream to
 * its callback; runScript hands each line to a ScriptRunner and writes back the reply. The runner
 * reaches the game through a context holding its services and the function that advances a frame.
 */
#include "app/script_mode.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/game_session.h"
#include "platform/process/stop_signals.h"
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
  // Declared before the runner, so it outlives the callback that refers to it.
  const StopSignals stop;
  context.stopRequested = [&stop] { return stop.requested(); };
  ScriptRunner runner(std::move(context));
  std::string line;
  // Both checks come before the read, so a finished run does not wait for another line.
  while (!runner.finished() && !stop.requested() && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) {
      continue;
    }
    // Flushed per reply, so a program driving this through a pipe can read each answer before
    // sending its next command.
    out << runner.executeLine(line) << '\n' << std::flush;
  }
  game.store().flushNow();
  return stop.exitCode();
}

int withScriptInput(const std::string& script, const std::function<int(std::istream&)>& run) {
  if (script == "-") {
    return run(std::cin);
  }
  std::error_code error;
  // Passing an error code makes a missing path come back as false instead of throwing; the open
  // below then reports it.
  if (std::filesystem::is_directory(script, error)) {
    std::cerr << "frisbee: the script " << script << " is a folder; give a file of command lines\n";
    return 1;
  }
  std::ifstream file(script);
  if (!file) {
    std::cerr << "frisbee: cannot read the script " << script << '\n';
    return 1;
  }
  return run(file);
}

}  // namespace fb
