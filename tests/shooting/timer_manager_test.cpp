// The level manager's rating, reward and end, over a scene whose counters the tests set.

#include <gtest/gtest.h>

#include <cmath>

#include "scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

constexpr const char* kStarKey = "StarLvTest";

// A level with 10 frisbees whose first frame has been rated (0 broken, "FINE"), then `broken`
// frisbees broken before the next frames.
struct RatedLevel {
  explicit RatedLevel(float broken, int startCoins = 0) {
    game.storeSet("Coin", startCoins);
    game.open("Rating");
    game.frames(1);
    game.setStatic("TimerManager.HitCount", broken);
    game.frames(3);
  }
  ScriptedGame game{FRISBEE_TEST_DATA};
};

struct BandCase {
  int broken;
  const char* word;
  const char* picture;
  int coins;
  int stars;
  int bonus;
};

// Between 10 and 30 percent no band applies: 1 and 2 broken keep the "FINE" of the first frame.
const BandCase kBands[] = {
    {0, "FINE", "star0", 50, 0, 0},  {1, "FINE", "star0", 50, 0, 0},        {2, "FINE", "star0", 50, 0, 0},
    {3, "NICE", "star1", 85, 1, 0},  {4, "NICE", "star1", 85, 1, 0},        {5, "NICE", "star1", 85, 1, 0},
    {6, "NICE", "star1", 85, 1, 0},  {7, "NICE", "star1", 85, 1, 0},        {8, "GOOD", "star2", 100, 2, 0},
    {9, "GOOD", "star2", 100, 2, 0}, {10, "EXCELLENT", "star3", 200, 3, 1},
};

TEST(TimerManagerRating, BandsByFrisbeesBrokenOfTen) {
  constexpr int kStartCoins = 40;
  for (const BandCase& band : kBands) {
    SCOPED_TRACE(testing::Message() << band.broken << " broken");
    RatedLevel level(static_cast<float>(band.broken), kStartCoins);
    ScriptedGame& game = level.game;
    EXPECT_EQ(game.text("Result/Praise"), band.word);
    EXPECT_EQ(game.inspect("Result/Stars")["ui"]["picture"], band.picture);
    EXPECT_EQ(game.field("Manager", "TimerManager", "GetCoin"), band.coins);
    // Written on every frame, yet always the start balance plus this level's coins.
    EXPECT_EQ(game.stored("Coin"), kStartCoins + band.coins);
    EXPECT_EQ(game.stored(kStarKey), band.stars);
    EXPECT_EQ(game.stored("GetBonus"), band.bonus);
    // The labels are written before the rating, so they show the previous frame's coins.
    EXPECT_EQ(game.text("Result/Coins"), std::to_string(band.coins));
    EXPECT_EQ(game.text("Hits"), std::to_string(band.broken));
    EXPECT_EQ(game.text("Total"), "10");
  }
}

TEST(TimerManagerRating, StoredStarsAreNeverLowered) {
  struct Case {
    int storedBefore;
    int broken;
    int storedAfter;
  };
  const Case cases[] = {
      {2, 0, 2},  {2, 3, 2},  {2, 8, 2},
      {2, 10, 3}, {-1, 0, 0},  // only a negative stored value is raised by "FINE"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.storedBefore << ", " << c.broken << " broken");
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.storeSet(kStarKey, c.storedBefore);
    game.open("Rating");
    game.frames(1);
    game.setStatic("TimerManager.HitCount", c.broken);
    game.frames(2);
    EXPECT_EQ(game.stored(kStarKey), c.storedAfter);
  }
}

TEST(TimerManagerRating, LevelWithoutFrisbeesRatesNothingUntilOneBreaks) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Rating");
  game.setField("Manager", "TimerManager", "SetALLfresbe", 0);
  game.frames(1);  // 0 of 0: no share, no band
  EXPECT_EQ(game.field("Manager", "TimerManager", "GetCoin"), 0);
  EXPECT_EQ(game.stored("Coin"), 0);
  EXPECT_EQ(game.text("Result/Praise"), "");

  game.frames(1);  // the first fixed step: nothing is left to break, so the level is over
  EXPECT_TRUE(game.active("Result"));
  EXPECT_EQ(game.stored("Playon"), 1);

  game.setStatic("TimerManager.HitCount", 1);
  game.frames(1);
  EXPECT_EQ(game.text("Result/Praise"), "EXCELLENT");
  EXPECT_EQ(game.stored("Coin"), 200);
}

TEST(TimerManagerEnd, AllBrokenEndsOnceAndRepeatsOnlyTheScore) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.storeSet("Playon", 2);
  game.storeSet("score", 70);
  game.open("Rating");
  game.frames(1);
  EXPECT_EQ(game.statics()["TimerManager.Score"], 70);
  game.setStatic("TimerManager.HitCount", 10);
  game.setStatic("TimerManager.Score", 170);
  game.frames(3);
  EXPECT_FALSE(game.active("Timer"));
  EXPECT_TRUE(game.active("Result"));
  EXPECT_EQ(game.stored("score"), 170);
  EXPECT_EQ(game.stored("Playon"), 3);
  EXPECT_TRUE(game.statics()["TouchMove.end"].get<bool>());

  // A frisbee broken after the end still counts: the score is stored again, the play counter not.
  game.setStatic("TimerManager.HitCount", 11);
  game.setStatic("TimerManager.Score", 180);
  game.frames(30);
  EXPECT_EQ(game.stored("score"), 180);
  EXPECT_EQ(game.stored("Playon"), 3);
}

TEST(TimerManagerEnd, StoppedCountdownEndsAsTimeOut) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.storeSet("Playon", 2);
  game.open("Rating");
  game.setStatic("TimerManager.OnCount", false);
  game.frames(2);
  EXPECT_EQ(game.field("Manager", "TimerManager", "timerGAME"), 0.0);
  EXPECT_TRUE(game.active("Result"));
  EXPECT_FALSE(game.active("Timer"));
  EXPECT_EQ(game.stored("Playon"), 2);
  EXPECT_FALSE(game.statics()["TouchMove.end"].get<bool>());
}

}  // namespace
}  // namespace fb
