// The first shooting level, played from its real scene file with scripted input: once with
// every frisbee shot down, once left alone until the time runs out.

#include <gtest/gtest.h>

#include <string>

#include "scenario/marksman.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::kFrame;
using test_support::Marksman;
using test_support::ScriptedGame;

constexpr const char* kPanel = "HUD/ResultPanel";

class LevelOne : public testing::Test {
 protected:
  void SetUp() override { game.open("Menu"); }

  // Asks for the level from the menu; it opens at the end of the next frame.
  void loadLevel() {
    game.cmd({{"cmd", "load"}, {"scene", "Lv1"}});
    game.frames(1);
    ASSERT_EQ(game.cmd({{"cmd", "state"}})["scene"], "Lv1");
  }

  double now() { return game.engine().unscaledTime(); }
  json manager(const char* field) { return game.field("HUD/Manager", "TimerManager", field); }

  ScriptedGame game{FRISBEE_ASSET_DIR};
};

TEST_F(LevelOne, EveryFrisbeeHitIsExcellentAndTheResultIsRevealedPartByPart) {
  loadLevel();
  ASSERT_TRUE(game.store().empty());
  Marksman marksman(game);
  const double started = now();
  while (!game.active(kPanel) && now() - started < 30.0) {
    marksman.playOneFrame();
  }
  ASSERT_TRUE(game.active(kPanel)) << "the level did not end with every frisbee hit";
  const double ended = now();

  const json counters = game.statics();
  EXPECT_EQ(counters["TimerManager.HitCount"], 10.0);
  EXPECT_EQ(counters["TimerManager.Allfresbe"], 0.0);
  EXPECT_TRUE(counters["TouchMove.end"].get<bool>());
  EXPECT_TRUE(game.shownWith("EnemyScript").empty()) << "a launched frisbee is still flying";
  EXPECT_FALSE(game.active("HUD/Timer/Clock")) << "the clock's digits go at the end";
  EXPECT_TRUE(game.active("HUD/Timer")) << "the timer's icon keeps its place";

  // Each part appears one second after the one before; the way back opens only at the end.
  const char* parts[] = {"HUD/ResultPanel/FrisbeeRow", "HUD/ResultPanel/CoinRow", "HUD/ResultPanel/Stars",
                         "HUD/ResultPanel/Praise", "HUD/ResultPanel/BackButton"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(parts[i]);
    EXPECT_FALSE(game.active(parts[i]));
    const json early = game.tryCmd({{"cmd", "press"}, {"path", "HUD/ResultPanel/BackButton"}});
    EXPECT_EQ(early.value("error", ""), "not interactable");
    while (!game.active(parts[i]) && now() - ended < 6.0) {
      game.frames(1);
    }
    EXPECT_NEAR(now() - ended, i + 1.0, 1.5 * kFrame);
  }

  EXPECT_EQ(game.text("HUD/ResultPanel/Praise"), "EXCELLENT");
  EXPECT_EQ(game.text("HUD/ResultPanel/CoinRow/Coins"), "200");
  EXPECT_EQ(game.text("HUD/ResultPanel/FrisbeeRow/Count"), "10");
  EXPECT_EQ(game.inspect("HUD/ResultPanel/Stars")["ui"]["picture"], "star3");

  // Stored once the level is over, and the play counter raised once for all its later steps.
  EXPECT_EQ(game.stored("Coin"), 200);
  EXPECT_EQ(game.stored("StarLv1"), 3);
  EXPECT_EQ(game.stored("GetBonus"), 1);
  EXPECT_EQ(game.stored("Playon"), 1);
  const int score = game.stored("score");
  EXPECT_EQ(score, game.statics()["TimerManager.Score"].get<int>());
  EXPECT_GE(score, 50);  // ten frisbees of 5 or 10 points
  EXPECT_LE(score, 100);

  game.cmd({{"cmd", "press"}, {"path", "HUD/ResultPanel/BackButton"}});
  game.frames(1);
  EXPECT_EQ(game.cmd({{"cmd", "state"}})["scene"], "Menu");
  EXPECT_EQ(game.stored("Coin"), 200);
}

TEST_F(LevelOne, LeftAloneItRunsOutOfTimeAsFine) {
  game.storeSet("Playon", 2);
  loadLevel();

  // The label counts whole seconds cut toward zero: 29 from the first fixed step on.
  while (manager("timerGAME").get<double>() == 30.0) {
    EXPECT_EQ(game.text("HUD/Timer/Clock/Seconds"), "30");
    game.frames(1);
  }
  EXPECT_EQ(game.text("HUD/Timer/Clock/Seconds"), "29");

  const double started = now();
  while (!game.active(kPanel) && now() - started < 31.0) {
    game.frames(1);
  }
  ASSERT_TRUE(game.active(kPanel));
  EXPECT_NEAR(now() - started, 30.0, 0.05);
  EXPECT_FALSE(game.active("HUD/Timer/Clock")) << "the clock's digits go at the end";
  EXPECT_TRUE(game.active("HUD/Timer")) << "the timer's icon keeps its place";

  game.cmd({{"cmd", "run"}, {"seconds", 1.5}});
  EXPECT_LT(std::stoi(game.text("HUD/Timer/Clock/Seconds")), 0);
  EXPECT_EQ(game.text("HUD/ResultPanel/Praise"), "FINE");
  EXPECT_EQ(manager("GetCoin"), 50);
  EXPECT_EQ(game.stored("Coin"), 50);
  EXPECT_EQ(game.stored("StarLv1"), 0);
  EXPECT_EQ(game.stored("GetBonus"), 0);
  EXPECT_EQ(game.stored("Playon"), 2);
  EXPECT_EQ(game.stored("score"), game.statics()["TimerManager.Score"].get<int>());
  EXPECT_FALSE(game.statics()["TouchMove.end"].get<bool>());
}

}  // namespace
}  // namespace fb
