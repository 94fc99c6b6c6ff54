// The rewarded video from the real reward prefabs: the advert button, the reward flag and the
// reward panel, with one or both rewarded-video components in a scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/rewards.h"
#include "platform/ads/ad_platform.h"
#include "services/test_build.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::placePrefab;
using test_support::ScriptedGame;
using test_support::TestBuild;

constexpr const char* kButton = "RewardVideo/AdvertButton";
constexpr const char* kPanel = "RewardVideo/RewardPanel";
constexpr const char* kBonusButton = "BonusVideo/AdvertButton";

long count(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

// Runs the reward prefabs in a scripted game, where start() must come first unless a test builds
// the game itself.
class RewardedVideoTest : public ::testing::Test {
 protected:
  RewardedVideoTest() {
    // The flag is static and outlives each game, so without this reset a reward left unclaimed by
    // one test would still be up in the next.
    Rewards::RewardsON = false;
    build_.scene("Menu", json::array({placePrefab("reward_video")}));
    build_.scene("Both", json::array({placePrefab("reward_video"), placePrefab("bonus_video")}));
    // "Other" is given no prefab, so it serves as a scene without any reward component.
    build_.buildList({"Menu", "Both", "Other"});
  }

  void start(const std::string& scene) {
    game_ = std::make_unique<ScriptedGame>(build_.dir());
    game_->open(scene);
    game_->cmd({{"cmd", "run"}, {"seconds", 0.6}});  // a video is ready after 0.5 s
  }

  bool flag() { return game_->statics()["Rewards.RewardsON"].get<bool>(); }
  json ad() { return game_->cmd({{"cmd", "state"}})["ad"]; }
  std::vector<std::string> log() {
    return game_->cmd({{"cmd", "log"}})["lines"].get<std::vector<std::string>>();
  }
  // The slot's counters tell two things apart: loadCalls goes up each time a component asks,
  // loadRequests only when an ask begins a load.
  const AdSlot& service() { return game_->engine().ads().rewardedVideo().slot(); }

  TestBuild build_;
  std::unique_ptr<ScriptedGame> game_;
};

TEST_F(RewardedVideoTest, AReadyVideoShowsTheButtonAndLogsIt) {
  start("Menu");
  EXPECT_TRUE(game_->active(kButton));
  EXPECT_EQ(count(log(), "IKLAN SIAP "), 1);
  EXPECT_FALSE(game_->active(kPanel));
}

TEST_F(RewardedVideoTest, AVideoWatchedToTheEndRaisesThePanelFromTheNextFrame) {
  start("Menu");
  game_->cmd({{"cmd", "press"}, {"path", kButton}});
  EXPECT_EQ(ad()["showing"], "rewarded");
  game_->frames(1);
  std::vector<std::string> lines = log();
  EXPECT_EQ(count(lines, "HandleRewardBasedVideoOpened event received"), 1);
  EXPECT_EQ(count(lines, "HandleRewardBasedVideoStarted event received"), 1);
  game_->cmd({{"cmd", "ad"}, {"action", "watch"}});
  game_->frames(1);  // the reward and the close arrive
  EXPECT_TRUE(flag());
  EXPECT_FALSE(game_->active(kButton));
  // The first request was made when the scene opened, the second on the close.
  EXPECT_EQ(service().loadRequests, 2);  // the next video is asked for at once
  game_->frames(1);
  EXPECT_TRUE(game_->active(kPanel));
  game_->cmd({{"cmd", "press"}, {"path", "RewardVideo/RewardPanel/Claim"}});  // TUTUPon
  EXPECT_FALSE(flag());
  game_->frames(1);
  EXPECT_FALSE(game_->active(kPanel));
  EXPECT_FALSE(game_->active(kButton));
  // Passes the 0.5 s the next video needs, counting from the close above.
  game_->cmd({{"cmd", "run"}, {"seconds", 0.6}});
  EXPECT_TRUE(game_->active(kButton));  // until the next loaded event
}

TEST_F(RewardedVideoTest, AVideoSkippedBeforeTheRewardPaysNothingAndAsksForTheNext) {
  start("Menu");
  game_->cmd({{"cmd", "press"}, {"path", kButton}});
  game_->frames(1);
  game_->cmd({{"cmd", "ad"}, {"action", "skip"}});
  // The panel follows the flag by one frame, so a second frame is needed before its absence means
  // anything.
  game_->frames(2);
  EXPECT_FALSE(flag());
  EXPECT_FALSE(game_->active(kPanel));
  EXPECT_EQ(service().loadRequests, 2);
}

TEST_F(RewardedVideoTest, TheVideoCountsDownToItsRewardOnItsOwn) {
  start("Menu");
  game_->cmd({{"cmd", "press"}, {"path", kButton}});
  // The two runs straddle the reward at five seconds: 4.9 s is just short of it, and 5.1 s in
  // total is just past.
  game_->cmd({{"cmd", "run"}, {"seconds", 4.9}});
  EXPECT_FALSE(flag());
  game_->cmd({{"cmd", "run"}, {"seconds", 0.2}});
  EXPECT_TRUE(flag());
  EXPECT_EQ(ad()["showing"], "rewarded");  // the player still closes it
}

TEST_F(RewardedVideoTest, PressingTheButtonWithoutAReadyVideoDoesNothing) {
  start("Menu");
  game_->engine().show(ObjectRef{game_->engine().world().findByPath(kButton)});
  // Plays the ready video through the component's action instead of the button. The skip that
  // follows uses it up and leaves the next one loading.
  game_->cmd({{"cmd", "call"},
              {"path", "RewardVideo/VideoOffer"},
              {"component", "IklanTombolVideo"},
              {"action", "ShowRewardsVideo"}});
  game_->cmd({{"cmd", "ad"}, {"action", "skip"}});
  game_->frames(1);
  log();
  game_->cmd({{"cmd", "press"}, {"path", kButton}});  // the next video is still loading
  EXPECT_EQ(ad()["showing"], nullptr);
  game_->frames(1);
  // An empty log shows that the press brought neither an opened nor a started event.
  EXPECT_TRUE(log().empty());
}

TEST_F(RewardedVideoTest, AFailedLoadIsLoggedOnceAndTheButtonStaysHidden) {
  // Does not use start(), because the advert settings must be in place before the scene opens and
  // makes its first request.
  game_ = std::make_unique<ScriptedGame>(build_.dir());
  game_->cmd({{"cmd", "ads"}, {"fill", false}, {"latency", 0.2}, {"message", "nothing to show"}});
  game_->open("Menu");
  // Many times the 0.2 s latency, so a repeated request would have failed again and raised both
  // counts below.
  game_->cmd({{"cmd", "run"}, {"seconds", 5}});
  EXPECT_EQ(count(log(), "HandleRewardBasedVideoFailedToLoad event received with message: nothing to show"),
            1);
  EXPECT_FALSE(game_->active(kButton));
  EXPECT_EQ(service().loadRequests, 1);
}

TEST_F(RewardedVideoTest, TenVideosWithBothComponentsReachEachOnceAndEachCloseAsksOncePerComponent) {
  start("Both");
  EXPECT_TRUE(game_->active(kButton));
  EXPECT_TRUE(game_->active(kBonusButton));  // one loaded event shows both buttons
  log();
  // Taken after opening, so the asks both components made at the start stay out of the difference
  // checked at the end.
  const int loadsBefore = service().loadCalls;
  for (int video = 0; video < 10; ++video) {
    SCOPED_TRACE(video);
    // Either button plays the same video.
    game_->cmd({{"cmd", "press"}, {"path", video % 2 == 0 ? kButton : kBonusButton}});
    game_->frames(1);
    game_->cmd({{"cmd", "ad"}, {"action", "watch"}});
    game_->frames(1);
    EXPECT_TRUE(flag());
    EXPECT_FALSE(game_->active(kButton));
    EXPECT_TRUE(game_->active(kBonusButton));  // the bonus offer leaves its button up
    // Lets the next video load, so the following round has one to play and both components hear
    // its loaded event.
    game_->cmd({{"cmd", "run"}, {"seconds", 0.6}});
    EXPECT_TRUE(game_->active(kButton));
  }
  const std::vector<std::string> lines = log();
  // Ten videos heard by two components give twenty lines; a component hearing an event twice would
  // push the count higher.
  EXPECT_EQ(count(lines, "HandleRewardBasedVideoOpened event received"), 20);
  EXPECT_EQ(count(lines, "HandleRewardBasedVideoStarted event received"), 20);
  EXPECT_EQ(count(lines, "IKLAN SIAP "), 20);
  EXPECT_EQ(service().loadCalls - loadsBefore, 20);
  // One load from the opening and one after each of ten closes make eleven, although twenty asks
  // followed the closes.
  EXPECT_EQ(service().loadRequests, 11);  // both ask, one video loads
}

TEST_F(RewardedVideoTest, AComponentGoneWithItsSceneHearsNoMoreEvents) {
  // Opens with two listening components, which the load of "Menu" then replaces with a single new
  // one.
  start("Both");
  game_->cmd({{"cmd", "load"}, {"scene", "Menu"}});
  game_->frames(3);                     // opened, started, told
  EXPECT_TRUE(game_->active(kButton));  // the video loaded before is ready for the new button too
  log();
  game_->cmd({{"cmd", "press"}, {"path", kButton}});
  game_->frames(1);
  // One component left: one line per event.
  EXPECT_EQ(count(log(), "HandleRewardBasedVideoOpened event received"), 1);
}

// The menu places the prefab with its own payment before TUTUPon on the claim button; here a web
// link of the scene stands in for the menu's RewardsCoins.
TEST_F(RewardedVideoTest, TheClaimButtonCanCallAComponentOfTheSceneBeforeClosing) {
  // Overrides the claim button's press handlers, which run in the listed order. "/Payer" names an
  // object at the scene's root, while "VideoOffer" is found inside the prefab.
  const json claim = {
      {"ui",
       {{"button",
         {{"on_click",
           json::array(
               {{{"target", "/Payer"}, {"component", "OpenWeb"}, {"action", "OpenLINK"}},
                {{"target", "VideoOffer"}, {"component", "IklanTombolVideo"}, {"action", "TUTUPon"}}})}}}}}};
  build_.scene("Paying",
               json::array({{{"name", "Payer"},
                             {"components",
                              json::array({{{"type", "OpenWeb"}, {"URL", "https://example.org/paid"}}})}},
                            {{"prefab", "reward_video"}, {"overrides", {{"RewardPanel/Claim", claim}}}}}));
  // Replaces the build list made in the constructor, so this scene is the only one in the game.
  build_.buildList({"Paying"});
  start("Paying");
  game_->cmd({{"cmd", "press"}, {"path", kButton}});
  game_->cmd({{"cmd", "ad"}, {"action", "watch"}});
  // One frame delivers the reward and raises the flag, the next shows the panel.
  game_->frames(2);
  ASSERT_TRUE(game_->active(kPanel));
  game_->cmd({{"cmd", "press"}, {"path", "RewardVideo/RewardPanel/Claim"}});
  // The opened link shows that the first handler ran, and the lowered flag that TUTUPon ran as
  // well.
  EXPECT_EQ(game_->cmd({{"cmd", "state"}})["opened_urls"], json::array({"https://example.org/paid"}));
  EXPECT_FALSE(flag());
}

TEST_F(RewardedVideoTest, ASceneWithRewardsClearsAnUnclaimedReward) {
  start("Menu");
  game_->cmd({{"cmd", "press"}, {"path", kButton}});
  game_->cmd({{"cmd", "ad"}, {"action", "watch"}});
  game_->frames(2);
  ASSERT_TRUE(game_->active(kPanel));
  // Leaves with the reward unclaimed. The static flag is not tied to the scene's objects, so it is
  // still up afterwards.
  game_->cmd({{"cmd", "load"}, {"scene", "Other"}});
  game_->frames(1);
  EXPECT_TRUE(flag());  // no Rewards here
  game_->cmd({{"cmd", "load"}, {"scene", "Menu"}});
  // The first frame ends with the scene opening, and in the second its components start and clear
  // the flag, before the panel can rise.
  game_->frames(2);
  EXPECT_FALSE(flag());
  EXPECT_FALSE(game_->active(kPanel));
}

}  // namespace
}  // namespace fb
