#pragma once

// One headless game shared by the runs of a fuzz target: its registry holds every component of
// the game, and a scene the loader accepts is built in its engine, played, and then cleared.

#include <string>

#include "app/game_session.h"
#include "platform/core/object_builder.h"
#include "platform/scene/scene_parser.h"

namespace fb::fuzz {

class FuzzGame {
 public:
  static FuzzGame& shared() {
    static FuzzGame game;
    return game;
  }

  const ComponentRegistry& registry() const { return registry_; }
  const SceneParser& parser() const { return parser_; }

  void loadAndPlay(const SceneParseResult& result) {
    if (!result.scene) {
      return;
    }
    ObjectBuilder builder(game_.engine());
    SceneLibrary::build(*result.scene, builder);
    for (ObjectId root : game_.engine().world().sceneRoots()) {
      game_.engine().refreshBodies(root);
    }
    game_.frame(1.0 / 60.0);
    game_.frame(1.0 / 60.0);
    game_.engine().openSceneNow(kEmptyScene);
  }

 private:
  static constexpr const char* kEmptyScene = "Loading";

  FuzzGame() : game_(GameOptions{}), parser_(registry_, game_.scenes().assetDir() / "prefabs") {
    registerGameComponents(registry_);
    game_.openFirstScene(kEmptyScene);
  }

  GameSession game_;
  ComponentRegistry registry_;
  SceneParser parser_;
};

}  // namespace fb::fuzz
