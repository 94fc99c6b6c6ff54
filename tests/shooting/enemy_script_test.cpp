// A frisbee's points by age and kind, and its single break-up.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

constexpr float kStep = 0.02f;

// The age to set before a fixed step so that the step brings it to exactly `age`.
float ageBeforeStep(float age) {
  float before = age - kStep;
  for (int i = 0; i < 64 && before + kStep != age; ++i) {
    before = std::nextafter(before, before + kStep < age ? age : 0.0f);
  }
  return before;
}

struct PointsCase {
  float age;  // at the fixed step of the break-up
  bool special;
  int points;
  const char* effect;
};

const PointsCase kPoints[] = {
    {0.02f, false, 10, "Burst10"},
    {1.2f, false, 10, "Burst10"},  // the quick window includes its end
    {std::nextafter(1.2f, 2.0f), false, 5, "Burst5"},
    {7.0f, false, 5, "Burst5"},
    {0.02f, true, 50, "Burst50"},
    {7.0f, true, 50, "Burst50"},
};

TEST(EnemyScriptPoints, ByAgeAndKind) {
  for (const PointsCase& c : kPoints) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << (c.special ? " special" : ""));
    // 50 frames a second: every frame runs exactly one fixed step.
    ScriptedGame game(FRISBEE_TEST_DATA, 50);
    game.open("Crosshair");
    game.frames(1);
    const float before = ageBeforeStep(c.age);
    ASSERT_EQ(before + kStep, c.age);
    game.setField("Target", "EnemyScript", "timer", before);
    game.setField("Target", "EnemyScript", "Special", c.special);
    game.setField("Target", "EnemyScript", "health", 0);
    game.frames(1);

    EXPECT_FALSE(game.exists("Target"));
    const auto values = game.statics();
    EXPECT_EQ(values["TimerManager.Score"], c.points);
    EXPECT_EQ(values["TimerManager.HitCount"], 1.0);
    EXPECT_EQ(values["TimerManager.Minfresbe"], -1.0);
    // The effect of the points and the fragments, where the frisbee was.
    ASSERT_TRUE(game.exists(c.effect));
    EXPECT_EQ(game.inspect(c.effect)["position"], json::array({0.0, 0.0, -10.0}));
    EXPECT_TRUE(game.exists("Shards"));
    for (const char* other : {"Burst5", "Burst10", "Burst50"}) {
      if (std::string(other) != c.effect) {
        EXPECT_FALSE(game.exists(other)) << other;
      }
    }
  }
}

TEST(EnemyScriptBreakUp, OnceWhenSeveralFixedStepsFollowTheEmptyingFrame) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Crosshair");
  game.cmd({{"cmd", "set_position"}, {"path", "Crosshair"}, {"position", {210, 400, 0}}});
  game.frames(1);  // 1/60 s: no fixed step yet; the crosshair takes the frisbee's 2 health
  ASSERT_EQ(game.field("Target", "EnemyScript", "health"), -3);
  ASSERT_EQ(game.statics()["TimerManager.HitCount"], 0.0);

  game.game().frame(0.1);  // five fixed steps before the next per-frame calls

  const auto values = game.statics();
  EXPECT_EQ(values["TimerManager.HitCount"], 1.0);
  EXPECT_EQ(values["TimerManager.Minfresbe"], -1.0);
  EXPECT_EQ(values["TimerManager.Score"], 10);
  EXPECT_FALSE(game.exists("Target"));
  EXPECT_TRUE(game.exists("Burst10"));
  EXPECT_FALSE(game.exists("Burst10#2"));
  EXPECT_TRUE(game.exists("Shards"));
  EXPECT_FALSE(game.exists("Shards#2"));
}

// The crosshair's damage stops at the lowest 32-bit value instead of wrapping round to a health
// so high that the frisbee would never break.
TEST(EnemyScriptBreakUp, HealthSaturatesAtTheLowestValueAndTheFrisbeeStillBreaks) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Crosshair");
  game.engine().setTimeScale(0.0f);  // no fixed step: the frisbee takes damage but does not break yet
  game.setField("Target", "EnemyScript", "health", std::numeric_limits<std::int32_t>::min() + 2);
  game.cmd({{"cmd", "set_position"}, {"path", "Crosshair"}, {"position", {210, 400, 0}}});

  game.frames(2);
  EXPECT_EQ(game.field("Target", "EnemyScript", "health"), std::numeric_limits<std::int32_t>::min());

  game.engine().setTimeScale(1.0f);
  game.frames(3);
  EXPECT_FALSE(game.exists("Target"));
  EXPECT_EQ(game.statics()["TimerManager.HitCount"], 1.0);
}

}  // namespace
}  // namespace fb
