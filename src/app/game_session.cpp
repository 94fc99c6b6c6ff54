#include "app/game_session.h"

#include "art/game_art.h"
#include "clearing/register_clearing_components.h"
#include "menu/register_menu_components.h"
#include "progress/register_progress_components.h"
#include "shooting/register_shooting_components.h"

namespace fb {

void registerGameComponents(ComponentRegistry& registry) {
  registerProgressComponents(registry);
  registerShootingComponents(registry);
  registerClearingComponents(registry);
  registerMenuComponents(registry);
}

GameSession::GameSession(const GameOptions& options, AudioBackend* audio)
    : log_(options.echoLog), random_(options.seed) {
  registerGameArt();
  store_ = options.dataDir ? std::make_unique<ProgressStore>(log_, *options.dataDir / "progress.db")
                           : std::make_unique<ProgressStore>(log_);
  registerGameComponents(registry_);
  scenes_ = std::make_unique<SceneLibrary>(registry_, options.assetDir);
  problem_ = scenes_->loadBuildList();
  EngineServices services{*store_, log_, audio ? *audio : recordedAudio_, device_, random_};
  engine_ = std::make_unique<Engine>(registry_, *scenes_, services);
  engine_->onLifecycle([this](PlatformEvent::Type type) {
    if (type == PlatformEvent::Type::Background) {
      store_->requestFlush();
    } else if (type == PlatformEvent::Type::Quit) {
      device_.quit();
    }
  });
}

GameSession::~GameSession() {
  engine_.reset();
  store_->flushNow();
}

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
  engine_->setScreenSize(device_.width, device_.height);
  engine_->frame(seconds);
}

}  // namespace fb
