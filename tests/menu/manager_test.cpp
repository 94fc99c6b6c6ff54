// The main menu over its real scene: level unlocking by star total, star pictures, the chosen
// gun, the roulette offer, trophies and the reward payment.

#include <gtest/gtest.h>

#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::ScriptedGame;

// Prepares stored progress, opens the menu and compares its buttons, pictures and texts with what
// that progress should give. Star totals are spread over the StarLv values and drive the level
// buttons and the trophies, so those tests are tables of totals around the thresholds. The reward
// tests work the other way round: the menu is opened first, then the static reward flag is raised
// and the claim is followed through its delay to the payment.
std::string tile(int level) {
  return "Levels/Level" + std::to_string(level);
}

// Spreads a star total over the levels, three a level from the first on.
void storeStars(ScriptedGame& game, int total) {
  // For 56 stars, levels 1 to 18 get 3 each and level 19 gets the last 2; level 20 stays unset.
  // Twenty levels hold 60 at most, and anything above that would be dropped.
  for (int level = 1; level <= 20 && total > 0; ++level) {
    const int stars = total >= 3 ? 3 : total;
    game.storeSet("StarLv" + std::to_string(level), stars);
    total -= stars;
  }
}

// The totals come in pairs on either side of a step: 1 and 2 open level 2, 4 and 5 open level 3,
// 56 and 57 open level 20.
struct UnlockCase {
  int stars;
  int highestOpen;  // level buttons 1..highestOpen enabled, the rest disabled
};

class LevelUnlocking : public testing::TestWithParam<UnlockCase> {};

// Below two stars the scene's own state holds: only the first level is open.
INSTANTIATE_TEST_SUITE_P(StarTotals, LevelUnlocking,
                         testing::Values(UnlockCase{0, 1}, UnlockCase{1, 1}, UnlockCase{2, 2},
                                         UnlockCase{4, 2}, UnlockCase{5, 3}, UnlockCase{56, 19},
                                         UnlockCase{57, 20}, UnlockCase{60, 20}),
                         [](const auto& testCase) {
                           return "stars_" + std::to_string(testCase.param.stars);
                         });

TEST_P(LevelUnlocking, EnablesTheButtonsTheTotalHasReached) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  storeStars(game, GetParam().stars);
  game.open("Menu");
  game.frames(1);
  EXPECT_EQ(game.text("Header/StarPill/Stars"), std::to_string(GetParam().stars));
  for (int level = 1; level <= 20; ++level) {
    // Compares both ways, so a button enabled too early fails just like one left disabled.
    EXPECT_EQ(game.interactable(tile(level)), level <= GetParam().highestOpen) << "level " << level;
  }
}

TEST(MenuStars, EachLevelShowsItsStoredStarsAndOddValuesKeepTheScenePicture) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  for (int level = 1; level <= 5; ++level) {
    game.storeSet("StarLv" + std::to_string(level), level - 1);  // 0, 1, 2, 3, 4
  }
  game.open("Menu");
  game.frames(1);
  // The stored 4 has no picture of its own, so level 5 keeps the scene's star0, while the header
  // adds 0 + 1 + 2 + 3 + 4 = 10.
  const char* expected[] = {"star0", "star1", "star2", "star3", "star0"};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(game.picture(tile(level) + "/Stars"), expected[level - 1]) << "level " << level;
  }
  EXPECT_EQ(game.text("Header/StarPill/Stars"), "10") << "a stored 4 still counts as stored";
}

TEST(MenuFreshStart, ShowsZerosTheFirstGunPictureAndNoRoulette) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.open("Menu");
  game.frames(1);
  EXPECT_EQ(game.text("Header/CoinPill/Coins"), "0");
  // The number shows the stored 0 as it is, while the picture falls back to gun 1.
  EXPECT_EQ(game.text("Header/GunPill/Number"), "0");
  EXPECT_EQ(game.picture("Header/GunPill/Gun"), "gun_icon1");
  EXPECT_FALSE(game.active("BONUS"));
  EXPECT_FALSE(game.active("RewardPanel"));
}

TEST(MenuGunAndOffer, ShowsTheChosenGunAndOffersTheRouletteOnlyForExactlyOne) {
  // The value 2 shows that the offer needs exactly 1, not just something above zero.
  for (int bonus : {1, 2}) {
    ScriptedGame game(FRISBEE_ASSET_DIR);
    game.storeSet("GunsLv", 3);
    game.storeSet("GetBonus", bonus);
    game.storeSet("Coin", 1234);
    game.open("Menu");
    game.frames(1);
    EXPECT_EQ(game.picture("Header/GunPill/Gun"), "gun_icon3");
    EXPECT_EQ(game.text("Header/GunPill/Number"), "3");
    EXPECT_EQ(game.text("Header/CoinPill/Coins"), "1234");
    EXPECT_EQ(game.active("BONUS"), bonus == 1) << "GetBonus " << bonus;
  }
}

TEST(MenuCoins, ABalanceChangedElsewhereShowsOnTheNextFrame) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.open("Menu");
  game.frames(1);
  // Written after the menu is open, so the header has to read the store again and cannot rely on
  // the value it had at the start.
  game.storeSet("Coin", 777);
  game.frames(1);
  EXPECT_EQ(game.text("Header/CoinPill/Coins"), "777");
}

// Holds the star total and the Trophy1 to Trophy3 values before and after the visit: 0 is not won,
// 1 is won, and 2 is already announced and must not fall back to 1.
struct TrophyCase {
  int stars;
  int before[3];
  int after[3];
};

class MenuTrophies : public testing::TestWithParam<TrophyCase> {};

// A total that jumped past a threshold between two visits still wins its trophy; a trophy
// already announced stays announced.
INSTANTIATE_TEST_SUITE_P(
    Totals, MenuTrophies,
    testing::Values(TrophyCase{23, {0, 0, 0}, {0, 0, 0}}, TrophyCase{24, {0, 0, 0}, {1, 0, 0}},
                    TrophyCase{26, {0, 0, 0}, {1, 0, 0}}, TrophyCase{24, {2, 0, 0}, {2, 0, 0}},
                    TrophyCase{50, {2, 0, 0}, {2, 1, 0}}, TrophyCase{60, {0, 0, 0}, {1, 1, 1}}),
    [](const auto& testCase) {
      // The total 24 appears twice in the table, so the first trophy's old value is added to keep
      // the test names unique, as GoogleTest requires.
      return "stars_" + std::to_string(testCase.param.stars) + "_first_" +
             std::to_string(testCase.param.before[0]);
    });

TEST_P(MenuTrophies, GrantsEveryTrophyTheTotalHasReached) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  storeStars(game, GetParam().stars);
  for (int trophy = 1; trophy <= 3; ++trophy) {
    // Stored before the menu opens, because one frame after opening the trophies are expected to
    // be granted.
    game.storeSet("Trophy" + std::to_string(trophy), GetParam().before[trophy - 1]);
  }
  game.open("Menu");
  game.frames(1);
  for (int trophy = 1; trophy <= 3; ++trophy) {
    EXPECT_EQ(game.stored("Trophy" + std::to_string(trophy)), GetParam().after[trophy - 1])
        << "trophy " << trophy;
  }
}

TEST(MenuTrophyJump, TwentyThreeThenTwentySixStarsStillWinsTheFirstTrophy) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  // Gives levels 1 to 7 three stars and level 8 two, one short of the 24 the first trophy needs.
  storeStars(game, 23);
  game.open("Menu");
  game.frames(2);
  EXPECT_EQ(game.stored("Trophy1"), 0);
  // Two levels played since: 23 + 1 + 2 stars.
  game.storeSet("StarLv8", 3);
  // Level 8 went from 2 to 3 and level 9 from 0 to 2, so the total passes 24 without ever standing
  // on it.
  game.storeSet("StarLv9", 2);
  game.cmd({{"cmd", "load"}, {"scene", "Menu"}});
  game.frames(2);
  EXPECT_EQ(game.text("Header/StarPill/Stars"), "26");
  EXPECT_EQ(game.stored("Trophy1"), 1);
}

// Opens the menu with 500 coins and no reward owed. Tests raise Rewards.RewardsON only afterwards,
// since opening the menu clears that flag; each payment is worth 100.
class MenuReward : public testing::Test {
 protected:
  void SetUp() override {
    game.storeSet("Coin", 500);
    game.open("Menu");
    game.frames(1);
  }
  ScriptedGame game{FRISBEE_ASSET_DIR};
};

// The claim card follows the video's flag; the menu's own panel is the toast that stands while
// the claimed coins are on their way.
TEST_F(MenuReward, AnEarnedRewardShowsTheCardAndPaysOnceHalfASecondAfterTheClaim) {
  // Stands in for the finished video. The card needs one frame to notice the flag.
  game.setStatic("Rewards.RewardsON", true);
  game.frames(1);
  ASSERT_TRUE(game.active("RewardPanel"));
  EXPECT_TRUE(game.active("RewardPanel/RWtext1"));
  EXPECT_FALSE(game.active("RewardToast"));
  game.cmd({{"cmd", "press"}, {"path", "RewardPanel/Claim"}});
  game.cmd({{"cmd", "press"}, {"path", "RewardPanel/Claim"}});  // a second tap in the same frame
  EXPECT_FALSE(game.statics()["Rewards.RewardsON"].get<bool>()) << "the reward was taken";
  game.frames(1);
  EXPECT_FALSE(game.active("RewardPanel"));
  EXPECT_FALSE(game.active("RewardPanel/RWtext1"));
  EXPECT_TRUE(game.active("RewardToast/RWtext2")) << "the toast shows the claimed coins on their way";
  // With the frame stepped above, 0.45 seconds is still short of the half second and another 0.1
  // is past it, so the payment must fall in between.
  game.run(0.45);
  EXPECT_EQ(game.stored("Coin"), 500);
  game.run(0.1);
  EXPECT_EQ(game.stored("Coin"), 600);
  game.frames(1);
  EXPECT_FALSE(game.active("RewardToast"));
  EXPECT_FALSE(game.statics()["MANAGER.RewardsON"].get<bool>());
  // Waits well beyond the delay, so a payment started by the second tap would show up here.
  game.run(1.0);
  EXPECT_EQ(game.stored("Coin"), 600) << "one reward, one payment";
}

// A press that reaches the menu while the coins are on their way, whatever the flag says by then.
TEST_F(MenuReward, AClaimWhileAPaymentIsOnItsWayPaysNothing) {
  game.setStatic("Rewards.RewardsON", true);
  game.call("Manager", "MANAGER", "RewardsCoins");
  // Calls the claim directly, because the card's button would not offer a second claim in the same
  // way. The flag is raised again before the second call, so only the payment under way can refuse
  // it.
  game.setStatic("Rewards.RewardsON", true);
  game.call("Manager", "MANAGER", "RewardsCoins");
  game.run(1.0);
  EXPECT_EQ(game.stored("Coin"), 600);
}

TEST_F(MenuReward, AClaimWithNothingOwedPaysNothing) {
  game.call("Manager", "MANAGER", "RewardsCoins");
  // Longer than the half-second delay, so a wrongly started payment would have arrived.
  game.run(1.0);
  EXPECT_EQ(game.stored("Coin"), 500);
  EXPECT_FALSE(game.active("RewardToast"));
}

TEST_F(MenuReward, TwoRewardsEarnedOneAfterTheOtherPayTwice) {
  for (int reward = 1; reward <= 2; ++reward) {
    game.setStatic("Rewards.RewardsON", true);
    game.frames(1);
    game.cmd({{"cmd", "press"}, {"path", "RewardPanel/Claim"}});
    // Must outlast the delay: a second claim made while the first payment is still pending would
    // pay nothing, and the total would stay at 600 instead of 700.
    game.run(0.6);
  }
  EXPECT_EQ(game.stored("Coin"), 700);
}

TEST_F(MenuReward, OpeningTheMenuClearsTheFlag) {
  game.setStatic("Rewards.RewardsON", true);
  game.cmd({{"cmd", "load"}, {"scene", "Menu"}});
  // Gives the reloaded menu time to start before the flag is read; a flag left raised would show
  // the card with nothing earned.
  game.frames(2);
  EXPECT_FALSE(game.statics()["Rewards.RewardsON"].get<bool>());
  EXPECT_FALSE(game.active("RewardPanel"));
}

}  // namespace
}  // namespace fb
