// What a level shows the player besides the frisbees, on the real "Lv1": the slow-motion
// button's stand-in while it recharges, and the points of each break where it happened.

#include <gtest/gtest.h>

#include <string>

#include "scenario/marksman.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::pointOf;
using test_support::ScriptedGame;

constexpr const char* kButton = "HUD/TimeSlow";
constexpr const char* kDial = "HUD/SlowGauge/Dial";

TEST(LevelFeedback, WhileTheSlowMotionButtonRechargesADialFillsAndCountsTheSecondsDown) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.open("Lv1");
  game.frames(1);
  EXPECT_FALSE(game.active(kDial)) << "the button itself is there";
  game.cmd({{"cmd", "press"}, {"path", kButton}});
  game.frames(30);  // half of the real second of slow motion with the first gun
  EXPECT_FALSE(game.active(kButton));
  EXPECT_FALSE(game.active(kDial)) << "slow motion shows itself with its tint";

  game.frames(60);  // slow motion ended half a second ago: ten seconds of recharge
  ASSERT_TRUE(game.active(kDial));
  EXPECT_EQ(game.text(kDial + std::string("/Seconds")), "10");
  const double early = game.inspect(kDial + std::string("/Fill"))["ui"]["fill"].get<double>();
  game.frames(5 * 60);
  EXPECT_EQ(game.text(kDial + std::string("/Seconds")), "5");
  const double halfway = game.inspect(kDial + std::string("/Fill"))["ui"]["fill"].get<double>();
  EXPECT_LT(early, 0.1);
  EXPECT_NEAR(halfway, 0.55, 0.02) << "five and a half seconds of ten";

  game.frames(5 * 60 + 10);
  EXPECT_TRUE(game.active(kButton)) << "the button is back";
  EXPECT_FALSE(game.active(kDial));
}

TEST(LevelFeedback, ABreakShowsItsPointsAboveWhereItHappened) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.open("Lv1");
  std::string frisbee;
  while (frisbee.empty()) {
    game.frames(1);
    for (const std::string& path : game.shownWith("EnemyScript")) {
      frisbee = path.starts_with("Templates/") ? frisbee : path;
    }
  }
  game.frames(6);  // on its way, in view
  const json reply = game.cmd({{"cmd", "screen_point"}, {"path", frisbee}});
  const glm::vec2 at = pointOf(reply["point"]);
  game.cmd({{"cmd", "set_position"}, {"path", "HUD/Crosshair"}, {"position", {at.x, at.y, 0}}});
  game.frames(3);
  ASSERT_FALSE(game.exists(frisbee)) << "it broke";
  ASSERT_TRUE(game.active("HUD/Points1"));
  EXPECT_EQ(game.text("HUD/Points1"), "+10") << "a quick hit";
  const glm::vec2 shown = pointOf(game.inspect("HUD/Points1")["position"]);
  EXPECT_NEAR(shown.x, at.x, 30.0f);
  EXPECT_GT(shown.y, at.y + 40.0f) << "above the crosshair that broke it";
  game.frames(60);
  EXPECT_FALSE(game.active("HUD/Points1")) << "gone in under a second";
}

}  // namespace
}  // namespace fb
