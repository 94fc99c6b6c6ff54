// Fuzz target: a scene file's text through the loader (with the game's components and the real
// prefabs), and a scene it accepts built in the engine and played for two frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fb::fuzz::FuzzGame& game = fb::fuzz::FuzzGame::shared();
  game.loadAndPlay(game.parser().parseText(text, "scenes/Fuzz.json", "Fuzz"));
  return 0;
}
