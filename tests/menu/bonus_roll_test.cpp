// The bonus roulette in the real menu: the spin, the prize of every draw, a payment that clears
// the debt in the same step, and waits that stand still while the game is paused.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::ScriptedGame;

// Plays the roulette with one spin owed (GetBonus 1) and 1234 coins, then compares what the menu
// shows with what the store holds. The fixture stores both values before it opens the menu, and
// goes on only if the panel is up two frames later. Tests then stop the spin on a draw they queued
// and move game time past the payment, or reload the menu, pause time or force one long frame.
class Roulette : public testing::Test {
 protected:
  void SetUp() override {
    game.storeSet("GetBonus", 1);
    game.storeSet("Coin", 1234);
    game.open("Menu");
    game.frames(2);
    ASSERT_TRUE(game.active("BONUS"));
  }
  // The draw is queued before the press because the stop uses it at once: the prize picture is
  // checked right after this returns, with no frame in between.
  void stopWithDraw(int draw) {
    game.cmd({{"cmd", "rng"}, {"queue", {draw}}});
    game.cmd({{"cmd", "press"}, {"path", "BONUS/BtnStop"}});
  }

  ScriptedGame game{FRISBEE_ASSET_DIR};
};

TEST_F(Roulette, ThePictureSpinsThroughTheFirstFourPrizes) {
  std::set<std::string> seen;
  for (int frame = 0; frame < 30; ++frame) {
    game.frames(1);
    seen.insert(game.picture("BONUS/Coins"));
  }
  // The sets must be equal, so a fifth picture fails too: menu_prize1000 can be won with draw 5
  // but is not among the spinning ones.
  EXPECT_EQ(seen,
            (std::set<std::string>{"menu_prize100", "menu_prize200", "menu_prize300", "menu_prize500"}));
}

// Nine draws share five prizes: 1 to 4 and 6 to 9 both give 100, 200, 300, 500, and only 5 gives
// 1000.
struct DrawCase {
  int draw;
  const char* picture;
  int prize;
};

class RoulettePrize : public Roulette, public testing::WithParamInterface<DrawCase> {};

INSTANTIATE_TEST_SUITE_P(Draws, RoulettePrize,
                         testing::Values(DrawCase{1, "menu_prize100", 100}, DrawCase{2, "menu_prize200", 200},
                                         DrawCase{3, "menu_prize300", 300}, DrawCase{4, "menu_prize500", 500},
                                         DrawCase{5, "menu_prize1000", 1000},
                                         DrawCase{6, "menu_prize100", 100}, DrawCase{7, "menu_prize200", 200},
                                         DrawCase{8, "menu_prize300", 300},
                                         DrawCase{9, "menu_prize500", 500}),
                         [](const auto& testCase) { return "draw_" + std::to_string(testCase.param.draw); });

TEST_P(RoulettePrize, PaysThePrizeAndClearsTheDebtInTheSameStep) {
  stopWithDraw(GetParam().draw);
  EXPECT_EQ(game.picture("BONUS/CoinsANIM"), GetParam().picture);
  EXPECT_TRUE(game.active("BONUS/CoinsANIM"));
  EXPECT_FALSE(game.active("BONUS/Coins"));
  EXPECT_FALSE(game.active("BONUS/BtnStop")) << "one stop per spin";
  // The payment falls between 0.75 and 0.85 seconds after the stop, so coins and debt are read on
  // both sides of that window and must have changed together.
  game.run(0.75);
  EXPECT_EQ(game.stored("Coin"), 1234);
  EXPECT_EQ(game.stored("GetBonus"), 1);
  game.run(0.1);
  EXPECT_EQ(game.stored("Coin"), 1234 + GetParam().prize);
  EXPECT_EQ(game.stored("GetBonus"), 0);
  EXPECT_TRUE(game.active("BONUS/Kacing"));
  EXPECT_EQ(game.text("Header/CoinPill/Coins"), std::to_string(1234 + GetParam().prize));
  game.run(0.5);
  EXPECT_FALSE(game.active("BONUS"));
}

TEST_F(Roulette, LeavingAfterThePaymentCannotPayASecondSpin) {
  stopWithDraw(3);
  game.run(0.85);
  ASSERT_EQ(game.stored("Coin"), 1534);
  game.cmd({{"cmd", "load"}, {"scene", "Menu"}});
  game.frames(2);
  EXPECT_FALSE(game.active("BONUS"));
}

TEST_F(Roulette, LeavingWhileItSpinsKeepsTheSpinOwed) {
  game.frames(10);
  game.cmd({{"cmd", "load"}, {"scene", "Menu"}});
  game.frames(2);
  EXPECT_EQ(game.stored("GetBonus"), 1);
  EXPECT_TRUE(game.active("BONUS"));
}

TEST_F(Roulette, WhilePausedTheSpinAndThePaymentStandStill) {
  game.engine().setTimeScale(0.0f);
  const std::string picture = game.picture("BONUS/Coins");
  game.frames(20);
  EXPECT_EQ(game.picture("BONUS/Coins"), picture);
  // The stop is accepted at time scale 0, but its wait does not run: three seconds pay nothing,
  // then 0.9 seconds at normal speed give 1234 + 1000.
  stopWithDraw(5);
  game.run(3.0);
  EXPECT_EQ(game.stored("Coin"), 1234);
  game.engine().setTimeScale(1.0f);
  game.run(0.9);
  EXPECT_EQ(game.stored("Coin"), 2234);
}

TEST_F(Roulette, ALongFrameWrapsTheSpinBackToTheStart) {
  game.setField("BONUS", "BonusROll", "NoROLL", 0.0);
  game.game().frame(0.1);  // 5.5 steps in one frame
  // The wrap goes to exactly 0 and drops the remainder of the 5.5 steps.
  EXPECT_EQ(game.field("BONUS", "BonusROll", "NoROLLINT"), 0);
  EXPECT_EQ(game.field("BONUS", "BonusROll", "NoROLL"), 0.0);
}

}  // namespace
}  // namespace fb
