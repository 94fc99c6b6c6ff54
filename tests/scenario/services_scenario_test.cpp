// The services of the first scene over the real build: the music and the banner of each kind of
// scene, and the menu's rewarded video from the advert button through the claim card to the
// coins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

// Each test starts in the menu with 500 stored coins, reached from the first scene as a player
// gets there, so the services are already running. One game serves the whole test: scenes, coins
// and the reward flag carry over from step to step.
class ServicesScenario : public testing::Test {
 protected:
  void SetUp() override {
    game.storeSet("Coin", 500);
    game.open("Logo");
    game.cmd({{"cmd", "until"}, {"scene", "Menu"}, {"max_seconds", 4}});
    game.cmd({{"cmd", "run"}, {"seconds", 1}});  // the house adverts fill after 0.5 s
  }

  // A load takes effect at the end of a frame, so the second frame is the first one of the new
  // scene. Reading the state after a single frame would show the services before they had run
  // there.
  void enter(const std::string& scene) {
    game.cmd({{"cmd", "load"}, {"scene", scene}});
    game.frames(2);
  }
  json state() { return game.cmd({{"cmd", "state"}}); }
  bool owed() { return game.statics()["Rewards.RewardsON"].get<bool>(); }

  // `action` ends the video: "watch" earns the reward, "skip" does not. An ASSERT here leaves only
  // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void watchAVideo(const char* action) {
    ASSERT_TRUE(game.active("VideoButton")) << "a video is ready";
    game.cmd({{"cmd", "press"}, {"path", "VideoButton"}});
    ASSERT_EQ(state()["ad"]["showing"], "rewarded");
    game.frames(1);
    game.cmd({{"cmd", "ad"}, {"action", action}});
    game.frames(2);
  }

  ScriptedGame game{FRISBEE_ASSET_DIR};
};

struct SceneServices {
  const char* scene;
  std::vector<std::string> music;
  bool banner;
};

TEST_F(ServicesScenario, EachSceneHasTheMusicAndTheBannerOfItsBuildNumber) {
  const std::string first = "MusicOnOff/Music1";
  const std::string second = "MusicOnOff/Music2";
  const SceneServices table[] = {
      {"Menu", {first}, true},     {"Loading", {second}, true},
      {"GunShop", {second}, true}, {"GunSelect", {second}, false},
      {"Trophy", {second}, false}, {"LevelSelect", {second}, false},
      {"Lv1", {}, false},          {"Menu", {first}, true},
  };
  // The rows run in order in the same game. Menu stands first and last, so its music must also
  // come back after the silent Lv1.
  for (const SceneServices& row : table) {
    SCOPED_TRACE(row.scene);
    enter(row.scene);
    const json now = state();
    ASSERT_EQ(now["scene"], row.scene);
    EXPECT_EQ(now["music"].get<std::vector<std::string>>(), row.music);
    EXPECT_EQ(now["ad"]["banner_visible"], row.banner);
  }
}

TEST_F(ServicesScenario, AWatchedVideoRaisesTheClaimCardWhoseClaimPaysAHundredOnce) {
  ASSERT_NO_FATAL_FAILURE(watchAVideo("watch"));
  EXPECT_TRUE(owed());
  EXPECT_TRUE(game.active("RewardPanel"));
  EXPECT_FALSE(game.active("VideoButton")) << "the offer goes with the reward";
  game.cmd({{"cmd", "press"}, {"path", "RewardPanel/Claim"}});
  // The claim takes the flag down within the press, while the coins come later. That is why the
  // second press finds nothing owed and the balance ends at 600, not 700.
  EXPECT_FALSE(owed());
  game.cmd({{"cmd", "press"}, {"path", "RewardPanel/Claim"}});  // a second claim before the card goes
  game.frames(1);
  EXPECT_FALSE(game.active("RewardPanel"));
  EXPECT_TRUE(game.active("RewardToast"));
  game.cmd({{"cmd", "run"}, {"seconds", 0.6}});
  EXPECT_EQ(game.stored("Coin"), 600);
  EXPECT_FALSE(game.active("RewardToast"));
  // Nothing is owed any more: a claim that still reaches the menu pays nothing.
  game.call("Manager", "MANAGER", "RewardsCoins");
  game.cmd({{"cmd", "run"}, {"seconds", 1}});
  EXPECT_EQ(game.stored("Coin"), 600);
  EXPECT_TRUE(game.active("VideoButton")) << "the next video is ready";
}

TEST_F(ServicesScenario, ASkippedVideoPaysNothing) {
  ASSERT_NO_FATAL_FAILURE(watchAVideo("skip"));
  EXPECT_FALSE(owed());
  EXPECT_FALSE(game.active("RewardPanel"));
  // The card is hidden, so the action is called directly; the balance must stay at 500 even then.
  game.call("Manager", "MANAGER", "RewardsCoins");
  game.cmd({{"cmd", "run"}, {"seconds", 1}});
  EXPECT_EQ(game.stored("Coin"), 500);
}

TEST_F(ServicesScenario, TwoVideosWatchedPayTwoHundred) {
  for (int video = 1; video <= 2; ++video) {
    SCOPED_TRACE(video);
    ASSERT_NO_FATAL_FAILURE(watchAVideo("watch"));
    game.cmd({{"cmd", "press"}, {"path", "RewardPanel/Claim"}});
    // One second lets the payment land and the next video get ready, which the next round asserts
    // first. The balance goes from 500 to 600, then 700.
    game.cmd({{"cmd", "run"}, {"seconds", 1}});
    EXPECT_EQ(game.stored("Coin"), 500 + 100 * video);
  }
}

}  // namespace
}  // namespace fb
