// The gun choice over its real scene: a pick saves the gun, retires its badge, and only owned
// guns can be picked.

#include <gtest/gtest.h>

#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::ScriptedGame;

// Opens the gun choice with chosen store values, presses picks by their path, and checks both the
// store and the scene. Ownership is GUNSno plus the gun's number, the chosen gun is GunsLv, and
// NewGun plus the number becomes 1 once that gun was picked. The store is read straight after a
// press, while badges and texts are given a frame to follow.
std::string pick(int gun) {
  return "Picks/Pick" + std::to_string(gun);
}

TEST(GunChoice, PickingAnOwnedGunSavesItAndRetiresItsBadgeForGood) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.storeSet("GUNSno5", 1);
  game.open("GunSelect");
  game.frames(1);
  EXPECT_TRUE(game.active(pick(5) + "/New")) << "an owned gun shows its badge until it is picked";
  game.cmd({{"cmd", "press"}, {"path", pick(5)}});
  EXPECT_EQ(game.stored("GunsLv"), 5);
  EXPECT_EQ(game.stored("NewGun5"), 1);
  game.frames(1);
  EXPECT_FALSE(game.active(pick(5) + "/New"));
  EXPECT_EQ(game.text("Info/Number"), "5");
  EXPECT_TRUE(game.active("Info/Name5"));

  game.cmd({{"cmd", "load"}, {"scene", "GunSelect"}});
  game.frames(2);
  EXPECT_FALSE(game.active(pick(5) + "/New")) << "the badge stays retired on the next visit";
}

TEST(GunChoice, GunsNotOwnedCannotBePickedAndTheFirstAlwaysCan) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.storeSet("GunsLv", 3);
  game.storeSet("GUNSno3", 1);
  game.open("GunSelect");
  game.frames(1);
  // The refused press is the expected result here, so the reply's error text is compared; gun 4
  // has no GUNSno4 stored.
  EXPECT_EQ(game.tryCmd({{"cmd", "press"}, {"path", pick(4)}}).value("error", ""), "not interactable");
  EXPECT_TRUE(game.interactable(pick(3)));
  // No GUNSno1 was stored either, yet this pick works and moves GunsLv from 3 to 1.
  game.cmd({{"cmd", "press"}, {"path", pick(1)}});
  EXPECT_EQ(game.stored("GunsLv"), 1);
}

TEST(GunChoice, TheMenuShowsThePickedGunOnItsNextStart) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.storeSet("GUNSno7", 1);
  game.open("GunSelect");
  game.frames(1);
  game.cmd({{"cmd", "press"}, {"path", pick(7)}});
  game.cmd({{"cmd", "press"}, {"path", "Header/Back"}});
  game.frames(1);
  ASSERT_EQ(game.scene(), "Menu");
  // One frame brings the menu in; the second lets it fill its header from the stored gun.
  game.frames(1);
  EXPECT_EQ(game.picture("Header/GunPill/Gun"), "gun_icon7");
  EXPECT_EQ(game.text("Header/GunPill/Number"), "7");
}

}  // namespace
}  // namespace fb
