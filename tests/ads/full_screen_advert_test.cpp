// IklanFullScreen and IklanBanner from the real services prefab: when the full-screen advert
// shows, what it does to "Playon", the log lines of both, and the banner by build number.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/test_build.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::placePrefab;
using test_support::ScriptedGame;
using test_support::TestBuild;

// Expected on each frame that shows no advert, whichever condition is unmet: a loaded advert with
// too low a "Playon", or in the wrong build, gives this line too.
constexpr const char* kNotReady = "Interstitial is not ready yet.";

long count(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

// Runs the services prefab in a scripted game. A test must call start() before any other helper,
// since game_ is null until then.
class AdvertTest : public ::testing::Test {
 protected:
  AdvertTest() { build_.numbered(6, json::array({placePrefab("services")})); }

  // The services scene opens; the house adverts answer as told from the start.
  void start(bool fill, double latency, const std::string& message = "No fill") {
    game_ = std::make_unique<ScriptedGame>(build_.dir());
    // Sent before the scene opens, because the components ask for their adverts at the start and
    // those first requests must already meet this fill and latency.
    game_->cmd({{"cmd", "ads"}, {"fill", fill}, {"latency", latency}, {"message", message}});
    game_->open("B0");
    game_->frames(1);
  }

  void enter(int build) {
    game_->cmd({{"cmd", "load"}, {"scene", "B" + std::to_string(build)}});
    // The load takes effect at the end of the first frame, so the second is the first one run in
    // the new scene.
    game_->frames(2);
  }

  json ad() { return game_->cmd({{"cmd", "state"}})["ad"]; }
  // Reading also empties the log, so a bare log() call discards earlier lines and the next read
  // holds only what came after it.
  std::vector<std::string> log() {
    return game_->cmd({{"cmd", "log"}})["lines"].get<std::vector<std::string>>();
  }
  json interstitial() { return game_->field("IklanFullScreen", "IklanFullScreen", "interstitial"); }

  TestBuild build_;
  std::unique_ptr<ScriptedGame> game_;
};

// One row of the rule table: the stored "Playon", the build entered, whether the advert has loaded
// by then, and whether it should show.
struct FullScreenCase {
  int playon;
  int build;
  bool ready;
  bool shown;
};

class FullScreenRules : public AdvertTest, public ::testing::WithParamInterface<FullScreenCase> {};

TEST_P(FullScreenRules, ShowsOnlyWhenReadyAfterThreeLevelsInTheLoadingScene) {
  const FullScreenCase& c = GetParam();
  // The run below lasts one second: a latency of 0.5 has the advert loaded by its end, while 1000
  // keeps it loading for the whole test.
  start(true, c.ready ? 0.5 : 1000.0);
  game_->cmd({{"cmd", "run"}, {"seconds", 1}});
  game_->storeSet("Playon", c.playon);
  // Clears the lines from the opening scene, so the count of three below covers exactly the two
  // frames of enter() and the one after it.
  log();
  enter(c.build);
  game_->frames(1);  // what the frame with the advert reported
  const std::vector<std::string> lines = log();
  if (c.shown) {
    EXPECT_EQ(ad()["showing"], "interstitial");
    EXPECT_EQ(game_->stored("Playon"), 0);
    EXPECT_EQ(interstitial()["status"], "loading");  // the next advert is asked for at once
    EXPECT_EQ(count(lines, "HandleAdOpened event received"), 1);
  } else {
    EXPECT_EQ(ad()["showing"], nullptr);
    EXPECT_EQ(game_->stored("Playon"), c.playon);
    EXPECT_EQ(count(lines, kNotReady), 3);  // every frame
  }
}

// The rows change one condition at a time around the case that shows: "Playon" 2 is just under the
// threshold, 3 is on it and 7 is past it, then build 5 replaces 2, then the advert is not loaded.
INSTANTIATE_TEST_SUITE_P(Cases, FullScreenRules,
                         ::testing::Values(FullScreenCase{2, 2, true, false},
                                           FullScreenCase{3, 2, true, true}, FullScreenCase{7, 2, true, true},
                                           FullScreenCase{3, 5, true, false},
                                           FullScreenCase{7, 5, true, false},
                                           FullScreenCase{3, 2, false, false},
                                           FullScreenCase{7, 2, false, false}),
                         [](const auto& test) {
                           // Gives each row a readable test name, such as Playon3Build2Ready.
                           const FullScreenCase& c = test.param;
                           return "Playon" + std::to_string(c.playon) + "Build" + std::to_string(c.build) +
                                  (c.ready ? "Ready" : "NotReady");
                         });

TEST_F(AdvertTest, AnAdvertWaitingInAnotherBuildShowsOnTheFirstFrameOfTheLoadingScene) {
  start(true, 0.5);
  game_->storeSet("Playon", 3);
  enter(5);
  // Long enough for the advert to load while build 5 is open, so the wait is then only for the
  // right scene.
  game_->cmd({{"cmd", "run"}, {"seconds", 2}});
  EXPECT_EQ(ad()["showing"], nullptr);
  game_->cmd({{"cmd", "load"}, {"scene", "B2"}});
  game_->frames(1);
  EXPECT_EQ(ad()["showing"], nullptr);  // the scene opens at the end of this frame
  game_->frames(1);
  EXPECT_EQ(ad()["showing"], "interstitial");
  EXPECT_EQ(game_->stored("Playon"), 0);
}

TEST_F(AdvertTest, ClosingTheShownAdvertIsLoggedAndTheNextOneIsReadyLater) {
  start(true, 0.5);
  game_->cmd({{"cmd", "run"}, {"seconds", 1}});
  game_->storeSet("Playon", 3);
  enter(2);
  ASSERT_EQ(ad()["showing"], "interstitial");
  log();
  game_->cmd({{"cmd", "ad"}, {"action", "close"}});
  // The closed event reaches the component on a frame after the command, not within it.
  game_->frames(1);
  EXPECT_EQ(count(log(), "HandleAdClosed event received"), 1);
  EXPECT_EQ(ad()["showing"], nullptr);
  // The next advert was requested when the first was shown, so one second covers its 0.5 s
  // latency. The banner loaded before the log was cleared, which leaves a single loaded line.
  game_->cmd({{"cmd", "run"}, {"seconds", 1}});
  EXPECT_EQ(interstitial()["status"], "loaded");
  EXPECT_EQ(count(log(), "HandleAdLoaded event received"), 1);
}

TEST_F(AdvertTest, AFailedLoadIsLoggedWithItsMessageAndNeverRetried) {
  start(false, 0.5, "no house adverts today");
  game_->cmd({{"cmd", "run"}, {"seconds", 1}});
  const std::string failed = "HandleFailedToReceiveAd event received with message: no house adverts today";
  EXPECT_EQ(count(log(), failed), 2);  // the banner's and the full-screen advert's
  // From here a new request would succeed at once, so the absence of any loaded line in the ten
  // seconds below shows that none was made.
  game_->cmd({{"cmd", "ads"}, {"fill", true}, {"latency", 0}});
  game_->storeSet("Playon", 5);
  enter(2);
  game_->cmd({{"cmd", "run"}, {"seconds", 10}});
  const std::vector<std::string> later = log();
  EXPECT_EQ(count(later, failed), 0);
  EXPECT_EQ(count(later, "HandleAdLoaded event received"), 0);
  EXPECT_EQ(ad()["showing"], nullptr);
  EXPECT_EQ(ad()["banner_visible"], false);
  EXPECT_EQ(game_->stored("Playon"), 5);
  EXPECT_EQ(interstitial()["status"], "failed");
}

TEST_F(AdvertTest, TheBannerShowsInBuildsOneToThreeOnceLoaded) {
  start(true, 0.5);
  EXPECT_EQ(ad()["banner_loaded"], false);
  enter(1);
  EXPECT_EQ(ad()["banner_visible"], false);  // shown but not yet loaded
  game_->cmd({{"cmd", "run"}, {"seconds", 1}});
  EXPECT_EQ(ad()["banner_loaded"], true);
  // Once the banner is loaded, only the build number decides. The order crosses both edges, hiding
  // it from 3 to 4 and bringing it back from 0 to 1.
  for (int build : {1, 2, 3, 4, 5, 0, 1}) {
    SCOPED_TRACE(build);
    game_->cmd({{"cmd", "load"}, {"scene", "B" + std::to_string(build)}});
    game_->frames(2);  // hidden or shown on the first frame of the new scene
    EXPECT_EQ(ad()["banner_visible"], build >= 1 && build <= 3);
  }
  EXPECT_EQ(game_->field("IklanBanner", "IklanBanner", "bannerView"),
            (json{{"ad_unit", "house-banner"}, {"status", "loaded"}}));
}

TEST_F(AdvertTest, ASceneCannotSetTheAdvertsTheComponentsMake) {
  start(true, 0.5);
  // The refusal is the expected result here, so the reply itself is taken and its "ok" checked.
  const json reply = game_->tryCmd({{"cmd", "set_field"},
                                    {"path", "IklanBanner"},
                                    {"component", "IklanBanner"},
                                    {"field", "bannerView"},
                                    {"value", 3}});
  EXPECT_EQ(reply["ok"], false);
}

}  // namespace
}  // namespace fb
