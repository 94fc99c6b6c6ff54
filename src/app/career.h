#pragma once

#include <ostream>

#include "app/demo.h"

namespace fb {

struct CareerOptions {
  DemoOptions demo;
  int levels = 20;            // levels to play
  bool economyTable = false;  // after the run, when each gun became affordable and the trophies came
};

// The autopilot as a player: from the first scene with fresh progress through the real scenes:
// the menu, a level button, the level, back, the roulette when it is offered, the shop when a
// better gun is affordable, the gun choice, and on to the next open level (the best-paying one
// again when the next is locked). One line per level, purchase, trophy and roulette prize.
int runCareer(const CareerOptions& options, std::ostream& out);

// The career of twenty levels, as `--demo` and a machine without a display play it.
int runDemo(const DemoOptions& options, std::ostream& out);

}  // namespace fb
