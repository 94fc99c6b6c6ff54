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
// Blank lines get no reply. Flushes the saved progress at the end. Returns the exit code.
int runScript(GameSession& game, std::istream& in, std::ostream& out, int framesPerSecond,
              ScriptFrames frames = {});

}  // namespace fb
