#pragma once

#include <functional>
#include <ostream>

#include "app/demo.h"

namespace fb {

class GameSession;

struct CareerOptions {
  DemoOptions demo;
  int levels = 20;            // levels to play
  bool economyTable = false;  // after the run, when each gun became affordable and the trophies came
  // Asked after every frame: the career stops, as finished, at the first false (a soak's clock
  // and its measurements).
  std::function<bool(GameSession&)> goOn;
};

// The autopilot as a player: from the first scene with fresh progress through the real scenes:
// the menu, a level button, the level, back, the roulette when it is offered, the shop when a
// better gun is affordable, the gun choice, and on to the next open level (the best-paying one
// again when the next is locked). One line per level, purchase, trophy and roulette prize.
int runCareer(const CareerOptions& options, std::ostream& out);
// The same on a game made by the caller, from the scene it has open.
int playCareer(GameSession& game, const CareerOptions& options, std::ostream& out);

// The career of twenty levels, as `--demo` and a machine without a display play it.
int runDemo(const DemoOptions& options, std::ostream& out);

}  // namespace fb
