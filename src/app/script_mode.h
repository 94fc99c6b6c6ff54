#pragma once

#include <istream>
#include <ostream>

namespace fb {

class Game;

// Reads JSON command lines until `quit` or the end of input; one reply line each to `out`.
// Flushes the saved progress at the end. Returns the process exit code.
int runScript(Game& game, std::istream& in, std::ostream& out, int framesPerSecond);

}  // namespace fb
