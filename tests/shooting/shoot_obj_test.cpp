// Launchers: their timing and the overshoot of launchers that fire in the same frame.

#include <gtest/gtest.h>

#include "scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

TEST(ShootOBJ, LaunchIntervalCountsScaledTime) {
  const struct {
    float timeScale;
    double realSeconds;  // after the level's first frame, which already counted 1/60 s
  } cases[] = {{1.0f, 59.0 / 60.0}, {0.2f, 5.0 * 59.0 / 60.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.open("Launchers");
    game.frames(1);  // the level start sets the time scale to 1
    game.engine().setTimeScale(c.timeScale);
    const double start = game.engine().unscaledTime();
    while (game.shownWith("EnemyScript").empty() && game.engine().unscaledTime() - start < 10.0) {
      game.frames(1);
    }
    EXPECT_NEAR(game.engine().unscaledTime() - start, c.realSeconds, 2.0 / 60.0);
  }
}

TEST(ShootOBJ, LaunchersFiringInOneFrameOvershootTheCount) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Launchers");
  // Waits of 1 s: the first launch comes once more than 1 s of frames has added up.
  int frame = 0;
  while (game.shownWith("EnemyScript").empty() && frame < 70) {
    game.frames(1);
    ++frame;
  }
  EXPECT_GE(frame, 60);
  EXPECT_LE(frame, 61);
  // The count falls only when each copy starts, so all three fire with one frisbee left.
  EXPECT_EQ(game.shownWith("EnemyScript").size(), 3u);
  game.frames(1);
  EXPECT_EQ(game.statics()["TimerManager.Allfresbe"], -2.0);

  game.frames(120);  // nothing is left to launch
  const auto frisbees = game.shownWith("EnemyScript");
  ASSERT_EQ(frisbees.size(), 3u);
  // Each copy flies along its launcher's forward direction (-z) and names itself as the whole.
  for (const auto& path : frisbees) {
    EXPECT_LT(game.inspect(path)["position"][2].get<double>(), -10.0) << path;
    EXPECT_EQ(game.field(path, "EnemyScript", "EnemyObj"), path);
  }

  for (const auto& path : frisbees) {
    game.setField(path, "EnemyScript", "health", 0);
  }
  game.frames(3);
  EXPECT_TRUE(game.shownWith("EnemyScript").empty());
  EXPECT_EQ(game.statics()["TimerManager.HitCount"], 3.0);
  EXPECT_EQ(game.field("Manager", "TimerManager", "Percent"), 300.0);
  EXPECT_EQ(game.text("Praise"), "EXCELLENT");
  EXPECT_EQ(game.stored("Coin"), 200);
  EXPECT_EQ(game.stored("Playon"), 1);
}

}  // namespace
}  // namespace fb
