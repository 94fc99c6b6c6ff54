#pragma once

// An engine over the scene files of a test data folder, with headless services, for the tests of
// the loop, the scene loader and the script runner. Test components report what the loop does
// to them as lines of the debug log, so that one ordered record holds the engine's own lines too.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "art/game_art.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/log/debug_log.h"
#include "platform/random/random_source.h"
#include "platform/scene/scene_library.h"
#include "platform/store/progress_store.h"

namespace fb::test_support {

class TestEngine {
 public:
  // `dataDir` holds build.json, scenes/ and prefabs/.
  TestEngine(const ComponentRegistry& registry, const std::filesystem::path& dataDir)
      : store_(log_),
        scenes_(registry, dataDir),
        engine_(registry, scenes_, {store_, log_, audio_, device_, random_}) {
    registerGameArt();
    buildListProblem_ = scenes_.loadBuildList();
  }

  Engine& engine() { return engine_; }
  World& world() { return engine_.world(); }
  DebugLog& log() { return log_; }
  ProgressStore& store() { return store_; }
  HeadlessDevice& device() { return device_; }
  RandomSource& random() { return random_; }
  const std::string& buildListProblem() const { return buildListProblem_; }

  // Frames of `seconds` each (unscaled).
  void frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) {
      engine_.frame(seconds);
    }
  }

  GameObject* at(std::string_view path) { return world().get(world().findByPath(path)); }

  // The log lines that start with `prefix`, in order.
  std::vector<std::string> linesStartingWith(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& line : log_.allLines()) {
      if (std::string_view(line).starts_with(prefix)) {
        out.push_back(line);
      }
    }
    return out;
  }

 private:
  DebugLog log_;
  ProgressStore store_;
  RecordingAudio audio_;
  HeadlessDevice device_;
  RandomSource random_;
  SceneLibrary scenes_;
  Engine engine_;
  std::string buildListProblem_;
};

// "label what@frame": how the test components write what happened to them.
inline std::string event(const std::string& label, const char* what, std::uint64_t frame) {
  return label + " " + what + "@" + std::to_string(frame);
}

}  // namespace fb::test_support
