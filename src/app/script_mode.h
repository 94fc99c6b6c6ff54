#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace fb {

class GameSession;

// Where a script's frames go: headless by default, or through a window that draws them.
struct ScriptFrames {
  std::function<void(double)> advance;                         // the game's own frame when empty
  std::function<bool(const std::string& pngFile)> screenshot;  // none: the command replies an error
};

// Reads JSON command lines until `quit` or the end of input; one reply line each to `out`.
// Blank lines get no reply. SIGTERM or SIGINT ends the run after the frame in progress. Flushes
// the saved progress at the end. Returns the exit code: 0, or 128 + the signal that stopped it.
int runScript(GameSession& game, std::istream& in, std::ostream& out, int framesPerSecond,
              ScriptFrames frames = {});

// Opens the script FILE ("-": standard input) and hands it to `run`, whose result it returns. A
// file that cannot be read, or a folder, is said on standard error and gives 1.
int withScriptInput(const std::string& script, const std::function<int(std::istream&)>& run);

}  // namespace fb
