// The game in a desktop window; `frisbee` hands every run that asks for a window to this program.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/window_mode.h"

int main(int argc, char** argv) {
  using namespace fb;
  const auto parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "frisbee: " << parsed.error << "\n" << usageText();
    return 2;
  }
  return runWindow(parsed.options, gameOptionsFor(parsed.options));
}
