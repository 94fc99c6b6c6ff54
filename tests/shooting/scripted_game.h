#pragma once

// The whole game in-process, driven by the commands of the headless script mode, for the tests
// of the shooting components (over small scenes of their own) and the scenario tests (over the
// real scenes). Direct access to the engine is there for what no command can do, such as
// setting the global time scale or running one long frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/rewards.h"
#include "app/game_session.h"
#include "clearing/lv_manager.h"
#include "menu/manager.h"
#include "platform/script/script_runner.h"
#include "shooting/timer_manager.h"
#include "shooting/touch_move.h"

namespace fb::test_support {

using nlohmann::json;

// Class-wide state outlives scenes and games; every test starts from the values the program
// starts with, so that no test depends on which ran before it.
inline void resetClassWideState() {
  TimerManager::OnCount = true;
  TimerManager::Allfresbe = 0.0f;
  TimerManager::Minfresbe = 0.0f;
  TimerManager::HitCount = 0.0f;
  TimerManager::Score = 0;
  TouchMove::end = false;
  LVmanager::TheVirus = 0.0f;
  LVmanager::CoinFind = 0;
  LVmanager::GetCoinanim = false;
  LVmanager::MultyplyEXP = false;
  MANAGER::RewardsON = false;
  Rewards::RewardsON = false;
}

inline GameOptions optionsFor(const std::filesystem::path& assetDir) {
  GameOptions options;
  options.assetDir = assetDir;
  return options;  // no data folder: an empty store kept in memory
}

class ScriptedGame {
 public:
  explicit ScriptedGame(const std::filesystem::path& assetDir, int framesPerSecond = 60)
      : game_((resetClassWideState(), optionsFor(assetDir))),
        runner_(ScriptContext{.engine = game_.engine(),
                              .store = game_.store(),
                              .log = game_.log(),
                              .device = game_.device(),
                              .random = game_.random(),
                              .framesPerSecond = framesPerSecond,
                              .advance = [this](double seconds) { game_.frame(seconds); },
                              .screenshot = nullptr}) {}  // nothing is rendered

  // Opens a scene at once, as --scene does; fails the test when it does not open.
  void open(const std::string& scene) {
    const std::string problem = game_.openFirstScene(scene);
    ASSERT_EQ(problem, "") << "scene " << scene;
  }

  // Runs one script command; a reply that is not ok fails the test.
  json cmd(const json& command) {
    json reply = runner_.execute(command);
    EXPECT_TRUE(reply.value("ok", false)) << command.dump() << " -> " << reply.dump();
    return reply;
  }
  // Runs one script command whose failure is part of the test.
  json tryCmd(const json& command) { return runner_.execute(command); }

  void frames(long n) { cmd({{"cmd", "frames"}, {"n", n}}); }

  json inspect(const std::string& path) { return cmd({{"cmd", "inspect"}, {"path", path}}); }
  json field(const std::string& path, const std::string& component, const std::string& name) {
    return inspect(path)["components"][component][name];
  }
  void setField(const std::string& path, const std::string& component, const std::string& name,
                const json& value) {
    cmd({{"cmd", "set_field"}, {"path", path}, {"component", component}, {"field", name}, {"value", value}});
  }
  bool active(const std::string& path) { return inspect(path)["active"].get<bool>(); }
  std::string text(const std::string& path) { return inspect(path)["ui"]["text"].get<std::string>(); }
  json statics() { return cmd({{"cmd", "statics"}})["values"]; }
  void setStatic(const std::string& name, const json& value) {
    cmd({{"cmd", "set_static"}, {"name", name}, {"value", value}});
  }
  json store() { return cmd({{"cmd", "store"}})["values"]; }
  // An integer key as the game reads it: 0 when never written.
  int stored(const std::string& key) {
    const json values = store();
    return values.contains(key) ? values[key]["int"].get<int>() : 0;
  }
  void storeSet(const std::string& key, int value) {
    cmd({{"cmd", "store_set"}, {"key", key}, {"int", value}});
  }

  // Paths of the shown objects that carry the component.
  std::vector<std::string> shownWith(const std::string& component) {
    std::vector<std::string> paths;
    const json reply = cmd({{"cmd", "objects"}, {"component", component}});
    for (const auto& object : reply["objects"]) {
      if (object["active"].get<bool>()) {
        paths.push_back(object["path"].get<std::string>());
      }
    }
    return paths;
  }
  bool exists(const std::string& path) { return game_.engine().world().findByPath(path).valid(); }
  std::string scene() { return cmd({{"cmd", "state"}})["scene"].get<std::string>(); }
  bool interactable(const std::string& path) { return inspect(path)["ui"]["interactable"].get<bool>(); }
  std::string picture(const std::string& path) { return inspect(path)["ui"]["picture"].get<std::string>(); }
  // Runs a component's action directly, as a button binding would, even when no button shows.
  void call(const std::string& path, const std::string& component, const std::string& action) {
    cmd({{"cmd", "call"}, {"path", path}, {"component", component}, {"action", action}});
  }
  // The texture on a model's mesh, which no script command reports.
  std::string texture(const std::string& path) {
    const GameObject* model = engine().object(engine().world().findByPath(path));
    return model && model->mesh ? model->mesh->texture : "";
  }
  void run(double seconds) { cmd({{"cmd", "run"}, {"seconds", seconds}}); }

  GameSession& game() { return game_; }
  Engine& engine() { return game_.engine(); }

 private:
  GameSession game_;
  ScriptRunner runner_;
};

}  // namespace fb::test_support
