// What a level shows the player besides the frisbees themselves, on the real scenes: the
// slow-motion button's stand-in while it recharges, the points of each break where it happened,
// and the damage a tough frisbee has taken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The first frisbee thrown in the level that is not a template, and not a normal one if `tough`.
std::string firstThrown(ScriptedGame& game, bool tough) {
  for (int frame = 0; frame < 60 * 30; ++frame) {
    game.frames(1);
    for (const std::string& path : game.shownWith("EnemyScript")) {
      if (!path.starts_with("Templates/") && (!tough || game.field(path, "EnemyScript", "health") > 2)) {
        return path;
      }
    }
  }
  return "";
}

TEST(LevelFeedback, AToughFrisbeeWearsSteelAndShowsItsDamageUntilItBreaks) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.open("Lv8");
  const std::string frisbee = firstThrown(game, true);
  ASSERT_FALSE(frisbee.empty()) << "Lv8 throws tough frisbees";
  const std::string disc = frisbee + "/Disc";
  game.frames(1);
  EXPECT_EQ(game.texture(disc), "frisbee_tough");

  // Keep the crosshair on it as it flies and note every look it shows until it breaks.
  std::vector<std::string> looks{game.texture(disc)};
  for (int frame = 0; frame < 60 && game.exists(frisbee); ++frame) {
    const glm::vec2 at = pointOf(game.cmd({{"cmd", "screen_point"}, {"path", frisbee}})["point"]);
    game.cmd({{"cmd", "set_position"}, {"path", "HUD/Crosshair"}, {"position", {at.x, at.y, 0}}});
    game.frames(1);
    if (game.exists(frisbee) && game.texture(disc) != looks.back()) {
      looks.push_back(game.texture(disc));
    }
  }
  EXPECT_FALSE(game.exists(frisbee)) << "it broke";
  EXPECT_EQ(looks,
            (std::vector<std::string>{"frisbee_tough", "frisbee_tough_cracked", "frisbee_tough_shattered"}));
}

TEST(LevelFeedback, AToughFrisbeesDamageNeverLooksMended) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.open("Lv8");
  const std::string frisbee = firstThrown(game, true);
  ASSERT_FALSE(frisbee.empty());
  const int full = game.field(frisbee, "EnemyScript", "health").get<int>();
  const struct {
    int health;
    const char* look;
  } steps[] = {
      {full, "frisbee_tough"},
      {full - 5, "frisbee_tough_cracked"},
      {full / 2 + 1, "frisbee_tough_cracked"},
      {full / 2, "frisbee_tough_shattered"},
      {full, "frisbee_tough_shattered"},  // health given back changes nothing
  };
  for (const auto& step : steps) {
    game.setField(frisbee, "EnemyScript", "health", step.health);
    game.frames(1);
    EXPECT_EQ(game.texture(frisbee + "/Disc"), step.look) << "at health " << step.health << " of " << full;
  }
}

}  // namespace
}  // namespace fb
