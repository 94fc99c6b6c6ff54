// Trophy notices and the trophy screen over the real scenes.

#include <gtest/gtest.h>

#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::ScriptedGame;

// Plays real scenes through a scripted game: each test writes trophy values to the store, opens a
// scene, lets time run, then reads notices, buttons and the store. A stored 1 means won and not
// yet announced, 2 means already announced. Values are stored before the scene opens, and at least
// one frame runs before anything is checked.
std::string notice(int trophy) {
  return "Notices/NotivT" + std::to_string(trophy);
}

TEST(TrophyNotices, AWonTrophyIsAnnouncedForFourSecondsThenMarkedAnnounced) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.storeSet("Trophy1", 2);
  game.storeSet("Trophy2", 1);
  game.open("Menu");
  game.frames(1);
  EXPECT_FALSE(game.active(notice(1)));
  EXPECT_TRUE(game.active(notice(2)));
  EXPECT_FALSE(game.active(notice(3)));
  game.run(3.9);
  EXPECT_TRUE(game.active(notice(2)));
  EXPECT_EQ(game.stored("Trophy2"), 1);
  // 3.9 s stays just short of the four seconds, and 3.9 + 0.15 = 4.05 s passes them. The store
  // turns to 2 only when the notice goes, not when it appears.
  game.run(0.15);
  EXPECT_FALSE(game.active(notice(2)));
  EXPECT_EQ(game.stored("Trophy2"), 2);
  EXPECT_EQ(game.stored("Trophy1"), 2);
}

TEST(TrophyNotices, LeavingBeforeTheEndKeepsTheTrophyToAnnounceAgain) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  for (int trophy = 1; trophy <= 3; ++trophy) {
    game.storeSet("Trophy" + std::to_string(trophy), 1);
  }
  game.open("Trophy");
  game.frames(1);
  for (int trophy = 1; trophy <= 3; ++trophy) {
    EXPECT_TRUE(game.active(notice(trophy))) << "all three at once";
  }
  game.run(1.0);
  // Leaves after about 1 s of 4, so the values are still 1 and the Menu scene starts the notices
  // again from zero; the 4.1 s run below covers that whole new count.
  game.cmd({{"cmd", "load"}, {"scene", "Menu"}});
  game.frames(2);
  EXPECT_EQ(game.stored("Trophy3"), 1);
  EXPECT_TRUE(game.active(notice(3)));
  game.run(4.1);
  for (int trophy = 1; trophy <= 3; ++trophy) {
    EXPECT_EQ(game.stored("Trophy" + std::to_string(trophy)), 2);
    EXPECT_FALSE(game.active(notice(trophy)));
  }
}

TEST(TrophyScreen, WonTrophiesOpenTheirButtonsAndAPressShowsThatTrophyAndItsName) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.storeSet("Trophy1", 2);
  // A trophy still waiting for its announcement (1) opens its button just as an announced one (2)
  // does.
  game.storeSet("Trophy2", 1);
  game.open("Trophy");
  game.frames(1);
  EXPECT_TRUE(game.interactable("Shelf/TrophyBTN1"));
  EXPECT_TRUE(game.interactable("Shelf/TrophyBTN2"));
  EXPECT_FALSE(game.interactable("Shelf/TrophyBTN3"));
  EXPECT_EQ(game.text("Stage/Name"), "");
  game.cmd({{"cmd", "press"}, {"path", "Shelf/TrophyBTN2"}});
  EXPECT_EQ(game.text("Stage/Name"), "BRONZE");
  EXPECT_FALSE(game.active("Stage/Trophy1"));
  EXPECT_TRUE(game.active("Stage/Trophy2"));
  EXPECT_FALSE(game.active("Stage/Trophy3"));
  game.cmd({{"cmd", "press"}, {"path", "Shelf/TrophyBTN1"}});
  EXPECT_EQ(game.text("Stage/Name"), "SILVER");
  EXPECT_TRUE(game.active("Stage/Trophy1"));
  EXPECT_FALSE(game.active("Stage/Trophy2"));
}

}  // namespace
}  // namespace fb
