// The adverts over the real levels: three "Lv1" runs ended with every frisbee broken, then the
// loading scene shows the full-screen house advert; closing it, the game goes on into the level.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "services/test_build.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::placePrefab;
using test_support::ScriptedGame;
using test_support::TestBuild;

class AdvertScenario : public ::testing::Test {
 protected:
  AdvertScenario() {
    // The real loading scene and first level at their build numbers (2 and 5), stand-ins between.
    for (const char* real : {"Loading", "Lv1"}) {
      std::filesystem::copy(
          std::filesystem::path(FRISBEE_ASSET_DIR) / "scenes" / (std::string(real) + ".json"),
          build_.dir() / "scenes" / (std::string(real) + ".json"));
    }
    build_.scene("Start", json::array({placePrefab("services")}));
    build_.buildList({"Start", "Menu", "Loading", "Shop", "Select", "Lv1"});
    game_ = std::make_unique<ScriptedGame>(build_.dir());
    game_->open("Start");
    game_->cmd({{"cmd", "run"}, {"seconds", 1}});  // the house adverts are ready after 0.5 s
  }

  // One "Lv1" that ends with every frisbee broken, as the level's manager counts them.
  void clearLevelOne() {
    game_->cmd({{"cmd", "load"}, {"scene", "Lv1"}});
    game_->frames(2);
    const json managers = game_->cmd({{"cmd", "objects"}, {"component", "TimerManager"}})["objects"];
    ASSERT_EQ(managers.size(), 1u);
    const std::string manager = managers[0]["path"].get<std::string>();
    game_->setStatic("TimerManager.HitCount", game_->field(manager, "TimerManager", "SetALLfresbe"));
    game_->frames(3);
    game_->cmd({{"cmd", "load"}, {"scene", "Menu"}});
    game_->frames(2);
  }

  json ad() { return game_->cmd({{"cmd", "state"}})["ad"]; }

  TestBuild build_;
  std::unique_ptr<ScriptedGame> game_;
};

TEST_F(AdvertScenario, AfterThreeClearedLevelsTheLoadingSceneShowsAHouseAdvertThatClosesIntoTheLevel) {
  game_->storeSet("NoLv", 1);
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ASSERT_NO_FATAL_FAILURE(clearLevelOne());
    EXPECT_EQ(game_->stored("Playon"), level);
    EXPECT_EQ(ad()["showing"], nullptr);
  }
  EXPECT_EQ(ad()["banner_visible"], true);  // the menu's banner
  game_->cmd({{"cmd", "load"}, {"scene", "Loading"}});
  game_->frames(2);
  EXPECT_EQ(ad()["showing"], "interstitial");
  EXPECT_EQ(game_->stored("Playon"), 0);
  game_->cmd({{"cmd", "ad"}, {"action", "close"}});
  game_->frames(1);
  EXPECT_EQ(ad()["showing"], nullptr);
  game_->cmd({{"cmd", "until"}, {"scene", "Lv1"}, {"max_seconds", 4}});
  game_->frames(1);                          // the level's first frame
  EXPECT_EQ(ad()["banner_visible"], false);  // no banner over a level
  const json state = game_->cmd({{"cmd", "state"}});
  EXPECT_EQ(state["music"], json::array()) << "a level has no music object of the services";
}

}  // namespace
}  // namespace fb
