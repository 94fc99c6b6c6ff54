// Fuzz target: prefab expansion. The input is a scene and the prefab files it may place, cut at
// lines "====": the first part is the scene, the next parts are the prefabs "p1", "p2", ...
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz_game.h"
#include "platform/scene/scene_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> files;
  std::size_t start = 0;
  for (int part = 0; start <= text.size(); ++part) {
    const std::size_t cut = text.find("\n====\n", start);
    const std::size_t end = cut == std::string::npos ? text.size() : cut;
    files[part == 0 ? "" : "p" + std::to_string(part)] = text.substr(start, end - start);
    if (cut == std::string::npos) {
      break;
    }
    start = cut + 6;
  }
  fb::fuzz::FuzzGame& game = fb::fuzz::FuzzGame::shared();
  const fb::SceneParser parser(
      game.registry(), [&files](const std::string& name) -> std::optional<std::string> {
        auto found = files.find(name);
        return name.empty() || found == files.end() ? std::nullopt
                                                    : std::optional<std::string>(found->second);
      });
  game.loadAndPlay(parser.parseText(files[""], "scenes/Fuzz.json", "Fuzz"));
  return 0;
}
