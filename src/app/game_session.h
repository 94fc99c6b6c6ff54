#pragma once

// Everything one run of the game needs, wired together: the services, the registry of every
// component class, the scene library and the engine.

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/ads/ad_platform.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/device/desktop_device.h"
#include "platform/log/debug_log.h"
#include "platform/process/flush_on_terminate.h"
#include "platform/random/random_source.h"
#include "platform/scene/scene_library.h"
#include "platform/store/progress_store.h"

namespace fb {

struct GameOptions {
  std::filesystem::path assetDir = FRISBEE_ASSET_DIR;
  std::optional<std::filesystem::path> dataDir;  // none: progress is kept in memory only
  std::uint64_t seed = 1;
  bool echoLog = false;  // mirror the debug log to standard error
  // The desktop game a player plays: the machine's own reachability and browser, and adverts
  // answered in real time as the advert settings say. Otherwise (scripts, tests, tools) the
  // device only records what it is asked and adverts are answered in game time, the same way
  // every run.
  bool desktopServices = false;
};

void registerGameComponents(ComponentRegistry& registry);

class GameSession {
 public:
  // Reads the build list; `problem()` tells when that failed.
  GameSession(const GameOptions& options, AudioBackend* audio = nullptr);
  ~GameSession();

  const std::string& problem() const { return problem_; }

  Engine& engine() { return *engine_; }
  ProgressStore& store() { return *store_; }
  DebugLog& log() { return log_; }
  // The device scripts and tests steer; the engine's own unless desktopServices is on.
  HeadlessDevice& device() { return device_; }
  Device& platformDevice() { return *platformDevice_; }
  AdPlatform& ads() { return *ads_; }
  RandomSource& random() { return random_; }
  RecordingAudio& recordedAudio() { return recordedAudio_; }
  SceneLibrary& scenes() { return *scenes_; }

  // Opens `scene`, or the first scene of the build when empty; the problem, or empty.
  std::string openFirstScene(const std::string& scene = "");
  // One frame; the engine follows the resolution the game asked the device for.
  void frame(double seconds);

 private:
  DebugLog log_;
  std::unique_ptr<ProgressStore> store_;
  std::optional<FlushOnTerminate> flushOnTerminate_;
  RecordingAudio recordedAudio_;
  HeadlessDevice device_;
  std::unique_ptr<DesktopDevice> desktopDevice_;
  Device* platformDevice_ = &device_;
  std::unique_ptr<AdPlatform> ads_;
  RandomSource random_;
  ComponentRegistry registry_;
  std::unique_ptr<SceneLibrary> scenes_;
  std::unique_ptr<Engine> engine_;
  std::string problem_;
};

}  // namespace fb
