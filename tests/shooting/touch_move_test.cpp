// The crosshair: its speed and slow motion by gun level, the recharge at the level's end, and
// aiming while the game stands still.

#include <gtest/gtest.h>

#include "scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

constexpr double kFrame = 1.0 / 60.0;

// Runs frames until `done` holds; the unscaled seconds that took, or -1 after `most` seconds.
template <typename Done>
double secondsUntil(ScriptedGame& game, double most, Done done) {
  const double start = game.engine().unscaledTime();
  while (!done()) {
    if (game.engine().unscaledTime() - start > most) {
      return -1.0;
    }
    game.frames(1);
  }
  return game.engine().unscaledTime() - start;
}

struct GunCase {
  int gunsLv;
  float speed;
  float slomoTime;         // scaled seconds
  double realSlowSeconds;  // at a time scale of 0.2
  float slomoCharge;
};

// The crosshair scene sets its own speed 33, slow motion 0.4 s and recharge 2 s.
const GunCase kGuns[] = {
    {0, 60, 0.2f, 1.0, 10},  {1, 60, 0.2f, 1.0, 10}, {2, 70, 0.3f, 1.5, 8},  {3, 80, 0.5f, 2.5, 5},
    {4, 90, 0.8f, 4.0, 4},   {5, 100, 1.0f, 5.0, 3}, {6, 110, 1.2f, 6.0, 2}, {7, 120, 1.5f, 7.5, 1.5f},
    {8, 150, 2.0f, 10.0, 1}, {9, 33, 0.4f, 2.0, 2},  {-1, 33, 0.4f, 2.0, 2},
};

TEST(TouchMoveGunLevel, SpeedSlowMotionAndRecharge) {
  for (const GunCase& c : kGuns) {
    SCOPED_TRACE(testing::Message() << "GunsLv " << c.gunsLv);
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.storeSet("GunsLv", c.gunsLv);
    game.open("Crosshair");
    game.frames(1);
    EXPECT_FLOAT_EQ(game.field("Crosshair", "TouchMove", "speed").get<float>(), c.speed);
    EXPECT_FLOAT_EQ(game.field("Crosshair", "TouchMove", "SlomoTime").get<float>(), c.slomoTime);
    EXPECT_FLOAT_EQ(game.field("Crosshair", "TouchMove", "SlomoCharge").get<float>(), c.slomoCharge);

    // The crosshair moves speed x frame time as far as the finger.
    const double x0 = game.inspect("Crosshair")["position"][0].get<double>();
    game.cmd({{"cmd", "drag"}, {"dx", 12}, {"dy", 0}, {"frames", 1}});
    const double x1 = game.inspect("Crosshair")["position"][0].get<double>();
    EXPECT_NEAR(x1 - x0, 12.0 * c.speed * kFrame, 1e-3);

    game.cmd({{"cmd", "press"}, {"path", "TimeSlow"}});
    EXPECT_FLOAT_EQ(game.engine().timeScale(), 0.2f);
    EXPECT_FALSE(game.active("TimeSlow"));
    EXPECT_TRUE(game.active("SlomoFx"));

    const double slow = secondsUntil(game, 15.0, [&] { return game.engine().timeScale() == 1.0f; });
    EXPECT_NEAR(slow, c.realSlowSeconds, 1.5 * kFrame);
    EXPECT_FALSE(game.active("SlomoFx"));
    EXPECT_TRUE(game.active("EndSlomoSound"));

    const double recharge = secondsUntil(game, 15.0, [&] { return game.active("TimeSlow"); });
    EXPECT_NEAR(recharge, c.slomoCharge, 1.5 * kFrame);
  }
}

TEST(TouchMoveSlowMotion, EndSoundShowsForOneSecond) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.storeSet("GunsLv", 8);  // recharge 1 s, like the sound
  game.open("Crosshair");
  game.frames(1);
  EXPECT_FALSE(game.active("SlomoFx"));  // hidden when the level starts
  EXPECT_FALSE(game.active("EndSlomoSound"));
  game.cmd({{"cmd", "call"}, {"path", "Crosshair"}, {"component", "TouchMove"}, {"action", "OnSlomo"}});
  ASSERT_GT(secondsUntil(game, 11.0, [&] { return game.active("EndSlomoSound"); }), 0.0);
  const double shown = secondsUntil(game, 3.0, [&] { return !game.active("EndSlomoSound"); });
  EXPECT_NEAR(shown, 1.0, 1.5 * kFrame);
}

TEST(TouchMoveSlowMotion, RechargeBringsTheButtonBackUnlessEverythingWasHit) {
  const struct {
    bool end;
    bool buttonBack;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "end " << c.end);
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.storeSet("GunsLv", 9);  // the scene's own 0.4 s of slow motion (2 real s) and 2 s of recharge
    game.open("Crosshair");
    game.frames(1);
    game.cmd({{"cmd", "press"}, {"path", "TimeSlow"}});
    game.setStatic("TouchMove.end", c.end);  // the level ends during slow motion
    game.cmd({{"cmd", "run"}, {"seconds", 4.5}});
    EXPECT_EQ(game.engine().timeScale(), 1.0f);
    EXPECT_EQ(game.active("TimeSlow"), c.buttonBack);
    game.cmd({{"cmd", "run"}, {"seconds", 5}});
    EXPECT_EQ(game.active("TimeSlow"), c.buttonBack);
  }
}

TEST(TouchMoveAim, AtTimeScaleZeroTheCrosshairMovesAndDamagesButNothingBreaks) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Crosshair");  // gun level 0: the crosshair follows the finger one to one
  game.frames(1);
  game.setField("Target", "EnemyScript", "health", 12);
  game.engine().setTimeScale(0.0f);

  const json aim = game.cmd({{"cmd", "screen_point"}, {"path", "Target"}})["point"];
  const json at = game.inspect("Crosshair")["position"];
  game.cmd({{"cmd", "drag"},
            {"dx", aim[0].get<double>() - at[0].get<double>()},
            {"dy", aim[1].get<double>() - at[1].get<double>()},
            {"frames", 1}});
  EXPECT_NEAR(game.inspect("Crosshair")["position"][0].get<double>(), aim[0].get<double>(), 1e-3);
  EXPECT_NEAR(game.inspect("Crosshair")["position"][1].get<double>(), aim[1].get<double>(), 1e-3);

  game.frames(3);  // 5 health a frame
  EXPECT_EQ(game.field("Target", "EnemyScript", "health"), -3);
  EXPECT_TRUE(game.active("FlashPanel"));
  EXPECT_TRUE(game.field("Crosshair", "TouchMove", "OnHit").get<bool>());
  game.frames(60);
  EXPECT_TRUE(game.exists("Target"));
  EXPECT_EQ(game.statics()["TimerManager.HitCount"], 0.0);

  game.engine().setTimeScale(1.0f);
  const double wait = secondsUntil(game, 0.5, [&] { return !game.exists("Target"); });
  EXPECT_GT(wait, 0.0);
  EXPECT_LE(wait, 2 * kFrame + 1e-9);  // the first fixed step after the pause
  EXPECT_EQ(game.statics()["TimerManager.HitCount"], 1.0);
  EXPECT_EQ(game.statics()["TimerManager.Score"], 10);
}

}  // namespace
}  // namespace fb
