// Fuzz target: the script mode's command lines. Each line of the input is one command, run by a
// fresh headless game over the real scenes; commands may run at most a few frames each.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "platform/script/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fb::GameOptions options;
  fb::GameSession game(options);
  if (!game.openFirstScene().empty()) {
    return 0;
  }
  fb::ScriptContext context{
      game.engine(), game.store(), game.log(), game.device(), game.random(), 60, [&game](double seconds) {
        game.frame(seconds);
      }};
  context.mostFramesPerCommand = 30;
  fb::ScriptRunner runner(std::move(context));
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; !runner.finished() && std::getline(lines, line);) {
    runner.executeLine(line);
  }
  return 0;
}
