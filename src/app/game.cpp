/*
 * Builds a game out of its store, device, scenes and engine, and runs it frame by frame. The
 * components are registered before the scene library and the engine receive the registry. A
 * problem with the build list is kept until openFirstScene returns it, so that result has to be
 * checked before running frames.
 */
#include "app/game.h"

#include "progress/register_progress_components.h"
#include "shooting/register_shooting_components.h"

namespace fb {

void registerGameComponents(ComponentRegistry& registry) {
  registerProgressComponents(registry);
  registerShootingComponents(registry);
}

Game::Game(const GameOptions& options, AudioBackend* audio) : log_(options.echoLog), random_(options.seed) {
  store_ = options.dataDir ? std::make_unique<ProgressStore>(log_, *options.dataDir / "progress.db")
                           : std::make_unique<ProgressStore>(log_);
  flushOnTerminate_.emplace(*store_);
  registerGameComponents(registry_);
  scenes_ = std::make_unique<SceneLibrary>(registry_, options.assetDir);
  problem_ = scenes_->loadBuildList();
  // Without an audio backend from the caller, recordedAudio_ takes its place.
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

Game::~Game() {
  // The engine goes first, so that anything its teardown still writes is part of the final flush.
  engine_.reset();
  store_->flushNow();
  flushOnTerminate_.reset();
}

std::string Game::openFirstScene(const std::string& scene) {
  if (!problem_.empty()) {
    return problem_;
  }
  if (scene.empty() && scenes_->buildList().empty()) {
    return "the build list names no scene";
  }
  return engine_->openSceneNow(scene.empty() ? scenes_->buildList().front() : scene);
}

void Game::frame(double seconds) {
  engine_->setScreenSize(device_.width, device_.height);
  engine_->frame(seconds);
}

}  // namespace fb
