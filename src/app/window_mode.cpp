#include "app/window_mode.h"

#include <iostream>

#include "app/demo.h"

namespace fb {

int runWindow(const CommandLine& options, const GameOptions&) {
  std::cout << "frisbee: this build has no window yet, so the demo plays headlessly instead.\n";
  DemoOptions demo;
  demo.seed = options.seed;
  return runDemo(demo, std::cout);
}

}  // namespace fb
