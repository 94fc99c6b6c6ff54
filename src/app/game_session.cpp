/*
 * Assembles a playable session from progress store, device, ads, scenes and engine. The engine
 * comes last because it is given the others. The options choose between the desktop device with
 * ads in real time and a setup where the game paces them. openFirstScene then opens a scene and
 * frame() drives the engine, whose lifecycle events flush the store or quit the device.
 */
#include "app/game_session.h"

#include <cstdlib>

#include "ads/register_ads_components.h"
#include "art/game_art.h"
#include "clearing/register_clearing_components.h"
#include "menu/register_menu_components.h"
#include "platform/device/reachability_probe.h"
#include "progress/register_progress_components.h"
#include "services/register_services_components.h"
#include "shooting/register_shooting_components.h"

namespace fb {

void registerGameComponents(ComponentRegistry& registry) {
  registerProgressComponents(registry);
  registerShootingComponents(registry);
  registerClearingComponents(registry);
  registerMenuComponents(registry);
  registerServicesComponents(registry);
  registerAdsComponents(registry);
}

GameSession::GameSession(const GameOptions& options, AudioBackend* audio)
    : log_(options.echoLog), random_(options.seed) {
  registerGameArt();
  // Without a dataDir the store is built with no file path.
  store_ = options.dataDir ? std::make_unique<ProgressStore>(log_, *options.dataDir / "progress.db")
                           : std::make_unique<ProgressStore>(log_);
  flushOnTerminate_.emplace(*store_);
  device_.log = &log_;
  // getenv is passed in as a function; it yields null for a variable that isn't set.
  AdSettings adSettings =
      readAdSettings(options.dataDir, log_, [](const char* name) { return std::getenv(name); });
  if (options.desktopServices) {
    // platformDevice_ is a plain pointer here, and desktopDevice_ stays the owner.
    desktopDevice_ = std::make_unique<DesktopDevice>(log_, probeReachability);
    platformDevice_ = desktopDevice_.get();
  } else {
    adSettings.houseAnswer = HouseAdAnswer{};  // scripts rely on the documented answer
  }
  ads_ = std::make_unique<AdPlatform>(
      adSettings, options.desktopServices ? HouseAdClock::RealTime : HouseAdClock::PacedByGame);
  registerGameComponents(registry_);
  scenes_ = std::make_unique<SceneLibrary>(registry_, options.assetDir);
  problem_ = scenes_->loadBuildList();
  EngineServices services{*store_,          log_,    audio ? *audio : recordedAudio_,
                          *platformDevice_, random_, ads_.get()};
  engine_ = std::make_unique<Engine>(registry_, *scenes_, services);
  engine_->onLifecycle([this](PlatformEvent::Type type) {
    if (type == PlatformEvent::Type::Background) {
      store_->requestFlush();
    } else if (type == PlatformEvent::Type::Quit) {
      platformDevice_->quit();
    }
  });
}

GameSession::~GameSession() {
  // The store must outlive both the engine and flushOnTerminate_, which was built on it, so it is
  // flushed in between and not reset here.
  engine_.reset();
  store_->flushNow();
  flushOnTerminate_.reset();
}

// Returns an empty text on success, else the reason. An empty name stands for the first entry of
// the build list; a given name is tried even when that list is empty.
std::string GameSession::openFirstScene(const std::string& scene) {
  if (!problem_.empty()) {
    return problem_;
  }
  if (scene.empty() && scenes_->buildList().empty()) {
    return "the build list names no scene";
  }
  return engine_->openSceneNow(scene.empty() ? scenes_->buildList().front() : scene);
}

void GameSession::frame(double seconds) {
  // Asked anew for each frame, so a format requested while one frame runs sizes the screen from
  // the next one on.
  const ScreenFormat format = platformDevice_->requestedFormat();
  engine_->setScreenSize(format.width, format.height);
  engine_->frame(seconds);
}

}  // namespace fb
