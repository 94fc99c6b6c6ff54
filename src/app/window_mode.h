#pragma once

#include "app/command_line.h"
#include "app/game_session.h"

namespace fb {

// Plays in a desktop window; without a display it says so and plays the demo headlessly.
int runWindow(const CommandLine& options, const GameOptions& gameOptions);

}  // namespace fb
