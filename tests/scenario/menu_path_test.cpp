// The whole way a player goes over the real scenes: the menu's level button, the loading scene,
// the level played to its end with every frisbee hit, back to the menu with the new coins and
// stars, and the roulette that the level earned. And the loading scene's wait in slowed and
// paused time.

#include <gtest/gtest.h>

#include <string>

#include "scenario/marksman.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::Marksman;
using test_support::ScriptedGame;

class MenuPath : public testing::Test {
 protected:
  void SetUp() override {
    for (int level = 1; level <= 6; ++level) {
      game.storeSet("StarLv" + std::to_string(level), 3);  // 18 stars: level 7 is open
    }
    game.storeSet("Coin", 300);
  }
  double now() { return game.engine().unscaledTime(); }
  // Frames until the scene is `scene`; the unscaled seconds that took, or -1 after `most`.
  double secondsUntilScene(const std::string& scene, double most) {
    const double start = now();
    while (game.scene() != scene) {
      if (now() - start > most) {
        return -1.0;
      }
      game.frames(1);
    }
    return now() - start;
  }

  ScriptedGame game{FRISBEE_ASSET_DIR};
};

TEST_F(MenuPath, MenuToLevelSevenAndBackWithTheRoulette) {
  game.open("Logo");
  ASSERT_NEAR(secondsUntilScene("Menu", 5.0), 3.0, 0.05) << "the first scene moves on to the menu";
  game.frames(1);
  ASSERT_TRUE(game.interactable("Levels/Level7"));
  EXPECT_FALSE(game.interactable("Levels/Level8"));
  game.cmd({{"cmd", "press"}, {"path", "Levels/Level7"}});
  EXPECT_EQ(game.stored("NoLv"), 7);
  game.frames(1);
  ASSERT_EQ(game.scene(), "Loading");
  EXPECT_NEAR(secondsUntilScene("Lv7", 5.0), 3.0, 0.05);

  Marksman marksman(game);
  const double started = now();
  while (!game.active("HUD/ResultPanel/BackButton") && now() - started < 90.0) {
    marksman.playOneFrame();
  }
  ASSERT_TRUE(game.active("HUD/ResultPanel/BackButton")) << "the result panel was not complete";
  ASSERT_EQ(game.text("HUD/ResultPanel/Praise"), "EXCELLENT") << "every frisbee was to be hit";
  const int coins = game.stored("Coin");
  EXPECT_EQ(coins, 300 + game.field("HUD/Manager", "TimerManager", "GetCoin").get<int>());
  EXPECT_EQ(game.stored("StarLv7"), 3);
  EXPECT_EQ(game.stored("GetBonus"), 1);

  game.cmd({{"cmd", "press"}, {"path", "HUD/ResultPanel/BackButton"}});
  game.frames(2);
  ASSERT_EQ(game.scene(), "Menu");
  EXPECT_EQ(game.text("Header/CoinPill/Coins"), std::to_string(coins));
  EXPECT_EQ(game.text("Header/StarPill/Stars"), "21");
  EXPECT_EQ(game.picture("Levels/Level7/Stars"), "star3");
  EXPECT_TRUE(game.interactable("Levels/Level8")) << "21 stars open level 8";
  ASSERT_TRUE(game.active("BONUS")) << "the EXCELLENT level owes a spin";

  game.cmd({{"cmd", "rng"}, {"queue", {5}}});
  game.cmd({{"cmd", "press"}, {"path", "BONUS/BtnStop"}});
  int paidFrames = 0;
  while (game.stored("Coin") == coins && paidFrames < 120) {
    EXPECT_EQ(game.stored("GetBonus"), 1);
    game.frames(1);
    ++paidFrames;
  }
  EXPECT_EQ(game.stored("Coin"), coins + 1000);
  EXPECT_EQ(game.stored("GetBonus"), 0) << "cleared in the step that paid";
  game.run(0.6);
  EXPECT_FALSE(game.active("BONUS"));
  EXPECT_EQ(game.text("Header/CoinPill/Coins"), std::to_string(coins + 1000));
}

TEST_F(MenuPath, TheLoadingWaitCountsSlowedTime) {
  game.open("Menu");
  game.frames(1);
  game.engine().setTimeScale(0.2f);  // as a clearing level leaves it
  game.cmd({{"cmd", "press"}, {"path", "Levels/Level2"}});
  game.frames(1);
  ASSERT_EQ(game.scene(), "Loading");
  EXPECT_NEAR(secondsUntilScene("Lv2", 20.0), 15.0, 0.05);
}

TEST_F(MenuPath, APausedLoadingSceneWaitsUntilTimeRunsAgain) {
  game.open("Menu");
  game.frames(1);
  game.cmd({{"cmd", "press"}, {"path", "Levels/Level3"}});
  game.frames(1);
  game.engine().setTimeScale(0.0f);
  EXPECT_EQ(secondsUntilScene("Lv3", 10.0), -1.0);
  EXPECT_EQ(game.scene(), "Loading");
  game.engine().setTimeScale(1.0f);
  EXPECT_NEAR(secondsUntilScene("Lv3", 5.0), 3.0, 0.05);
}

}  // namespace
}  // namespace fb
