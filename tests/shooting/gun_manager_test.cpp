// The gun panel over the real gun choice scene: what it shows for each stored gun, and which
// pick buttons and badges follow the owned guns.

#include <gtest/gtest.h>

#include <string>

#include "scripted_game.h"

namespace fb {
namespace {

using test_support::ScriptedGame;

// One row of the table: the gun number put into the store and what the panel must then show.
// Number and seconds are compared as label text, so gun 3 is "1", not "1.0".
struct PanelCase {
  int gunsLv;
  const char* texture;
  const char* number;
  const char* seconds;
  int shown;  // the one Info/Name object shown
};

class GunPanel : public testing::TestWithParam<PanelCase> {};

// A stored 0, which is also what a key never written reads as, shows the panel of gun 1. The
// generator turns each row into a test name such as GunsLv_4, so two rows must not share a gun
// number.
INSTANTIATE_TEST_SUITE_P(
    StoredGun, GunPanel,
    testing::Values(PanelCase{0, "gun1", "1", "0.5", 1}, PanelCase{1, "gun1", "1", "0.5", 1},
                    PanelCase{2, "gun2", "2", "0.8", 2}, PanelCase{3, "gun3", "3", "1", 3},
                    PanelCase{4, "gun4", "4", "1.3", 4}, PanelCase{5, "gun5", "5", "1.5", 5},
                    PanelCase{6, "gun6", "6", "1.8", 6}, PanelCase{7, "gun7", "7", "2", 7},
                    PanelCase{8, "gun8", "8", "2.5", 8}),
    [](const auto& testCase) { return "GunsLv_" + std::to_string(testCase.param.gunsLv); });

TEST_P(GunPanel, ShowsTheStoredGun) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.storeSet("GunsLv", GetParam().gunsLv);
  game.open("GunSelect");
  game.frames(1);
  EXPECT_EQ(game.text("Info/Number"), GetParam().number);
  EXPECT_EQ(game.text("Info/Seconds"), GetParam().seconds);
  // The component keeps the stored number unchanged: with 0 stored this stays 0 although gun 1 is
  // on show.
  EXPECT_EQ(game.field("Panel", "GUNmanager", "NoGUN"), GetParam().gunsLv);
  EXPECT_EQ(game.texture("Stand/Gun"), GetParam().texture);
  // Going through all eight names also catches a second name left visible beside the right one.
  for (int gun = 1; gun <= 8; ++gun) {
    EXPECT_EQ(game.active("Info/Name" + std::to_string(gun)), gun == GetParam().shown) << "gun " << gun;
  }
}

// Gun 6 is shown first so that a panel left alone can be told from one that was never filled.
// NoGUN reaching 9 proves that the new number was read, while the labels still hold the values of
// gun 6.
TEST(GunPanelOutOfRange, AGunNumberOutsideTheTableLeavesThePanelAsItWas) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.storeSet("GunsLv", 6);
  game.open("GunSelect");
  game.frames(1);
  game.storeSet("GunsLv", 9);
  game.frames(2);
  EXPECT_EQ(game.field("Panel", "GUNmanager", "NoGUN"), 9);
  EXPECT_EQ(game.text("Info/Number"), "6");
  EXPECT_EQ(game.text("Info/Seconds"), "1.8");
  EXPECT_TRUE(game.active("Info/Name6"));
}

TEST(GunPanelOwnership, OwnedGunsOpenTheirButtonsAndShowTheirBadges) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.storeSet("GUNSno2", 1);
  game.storeSet("GUNSno6", 3);  // any value above 0 counts as owned
  game.open("GunSelect");
  game.frames(1);
  for (int gun = 2; gun <= 8; ++gun) {
    const std::string pick = "Picks/Pick" + std::to_string(gun);
    // The other guns' keys are not written here, so their buttons and badges must stay off.
    const bool owned = gun == 2 || gun == 6;
    EXPECT_EQ(game.interactable(pick), owned) << "gun " << gun;
    EXPECT_EQ(game.active(pick + "/New"), owned) << "gun " << gun;
  }
  game.storeSet("GUNSno4", 1);  // bought elsewhere: shows on the next frame
  game.frames(1);
  EXPECT_TRUE(game.interactable("Picks/Pick4"));
}

}  // namespace
}  // namespace fb
