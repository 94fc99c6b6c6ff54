// The gun shop over its real scene: the buy button by balance, what BUY takes and refuses, the
// owned markers and the confirmation, and the tester's balance shortcut.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::ScriptedGame;

// Drives the shop through the scripted game: store a balance, open the scene, tap a gun, buy, then
// read the coins, the GUNSno ownership values and the panels. Ownership and stars must be stored
// before the scene opens, as the tests do. A purchase goes either through the panel's button or by
// a direct call on this object's gunSHOP component, which shows that BUY refuses by itself and
// does not lean on a disabled button.
constexpr const char* kShop = "Shop";

class GunShop : public testing::Test {
 protected:
  void openWith(int coins) {
    game.storeSet("Coin", coins);
    game.open("GunShop");
    game.frames(1);
  }
  void tapGun(int gun) {
    game.cmd({{"cmd", "press"}, {"path", "Guns/Gun" + std::to_string(gun)}});
    game.frames(1);
  }
  // Calls the component without stepping a frame, so several calls can land in the same frame;
  // callers step one themselves before they read the result.
  void buy() { game.call(kShop, "gunSHOP", "BUY"); }

  ScriptedGame game{FRISBEE_ASSET_DIR};
};

// The coins held, whether the button should be enabled, and the coins and GUNSno2 value expected
// after a direct BUY. With 1999 the call must change nothing.
struct BalanceCase {
  int coins;
  bool buttonEnabled;
  int coinsAfter;
  int owned;
};

class GunShopBalance : public GunShop, public testing::WithParamInterface<BalanceCase> {};

// Gun 2 costs 2000: holding exactly the price is enough, one coin less is not.
INSTANTIATE_TEST_SUITE_P(GunTwo, GunShopBalance,
                         testing::Values(BalanceCase{1999, false, 1999, 0}, BalanceCase{2000, true, 0, 1},
                                         BalanceCase{2001, true, 1, 1}),
                         [](const auto& testCase) {
                           return "coins_" + std::to_string(testCase.param.coins);
                         });

TEST_P(GunShopBalance, TheBalanceDecidesTheButtonAndBuyChecksItAgain) {
  openWith(GetParam().coins);
  tapGun(2);
  EXPECT_TRUE(game.active("BuyPanel"));
  EXPECT_TRUE(game.active("GunCam"));
  EXPECT_EQ(game.text("BuyPanel/Price"), "2000");
  EXPECT_EQ(game.text("BuyPanel/Number"), "2");
  EXPECT_EQ(game.interactable("BuyPanel/BuyButton"), GetParam().buttonEnabled);
  buy();  // directly, as a tap that got past the button would
  game.frames(1);
  EXPECT_EQ(game.stored("Coin"), GetParam().coinsAfter);
  EXPECT_EQ(game.stored("GUNSno2"), GetParam().owned);
  EXPECT_EQ(game.active("Guns/Gun2/Owned"), GetParam().owned == 1);
}

TEST_F(GunShop, BuyingTheLastGunTakesItsPriceAndConfirmsForThreeSeconds) {
  openWith(20001);
  tapGun(8);
  EXPECT_NEAR(game.inspect("BuyPanel/Speed")["ui"]["fill"].get<double>(), 1.0, 1e-6);
  EXPECT_NEAR(game.inspect("BuyPanel/Focus")["ui"]["fill"].get<double>(), 0.4, 1e-6);
  EXPECT_EQ(game.texture("GunCam/Gun"), "gun8");
  game.cmd({{"cmd", "press"}, {"path", "BuyPanel/BuyButton"}});
  game.frames(1);
  // 20001 - 20000 leaves 1, so the last gun's full price was taken.
  EXPECT_EQ(game.stored("Coin"), 1);
  EXPECT_EQ(game.stored("GUNSno8"), 1);
  EXPECT_TRUE(game.active("Guns/Gun8/Owned"));
  EXPECT_FALSE(game.active("BuyPanel"));
  EXPECT_TRUE(game.active("BuyDone"));
  // The confirmation still stands after 2.9 seconds and is gone after 3.1, which brackets its
  // three seconds.
  game.run(2.9);
  EXPECT_TRUE(game.active("BuyDone"));
  game.run(0.2);
  EXPECT_FALSE(game.active("BuyDone"));
  EXPECT_EQ(game.text("Header/CoinPill/Coins"), "1");
}

TEST_F(GunShop, AGunAlreadyOwnedIsShownAsOwnedAndNotSoldAgain) {
  // Stored before the scene opens, so the marker is already there on the first checked frame.
  game.storeSet("GUNSno4", 1);
  openWith(9000);
  EXPECT_TRUE(game.active("Guns/Gun4/Owned"));
  EXPECT_FALSE(game.active("Guns/Gun5/Owned"));
  tapGun(4);
  EXPECT_TRUE(game.active("BuyPanel/Owned"));
  buy();
  game.frames(1);
  EXPECT_EQ(game.stored("Coin"), 9000);
  EXPECT_FALSE(game.active("BuyDone"));
}

TEST_F(GunShop, ManyPressesOfBuyInOneFramePayOnce) {
  // The balance covers five payments of 2000, so calls that each paid would end at 0 instead of
  // 8000; the balance check alone would not stop them.
  openWith(10000);
  tapGun(2);
  for (int press = 0; press < 5; ++press) {
    buy();
  }
  game.frames(1);
  EXPECT_EQ(game.stored("Coin"), 8000);
  EXPECT_EQ(game.stored("GUNSno2"), 1);
}

TEST_F(GunShop, BuyWithNoGunTappedSpendsNothing) {
  openWith(50000);
  // With no gun tapped the price reads 0, which any balance covers, so BUY has to refuse for lack
  // of a gun and not for lack of coins.
  EXPECT_EQ(game.text("BuyPanel/Price"), "0");
  buy();
  game.frames(1);
  EXPECT_EQ(game.stored("Coin"), 50000);
  for (int gun = 2; gun <= 8; ++gun) {
    EXPECT_EQ(game.stored("GUNSno" + std::to_string(gun)), 0);
  }
}

TEST_F(GunShop, ClosingKeepsTheLastGunAndTheStarTotalIsTheMenus) {
  game.storeSet("StarLv1", 3);
  game.storeSet("StarLv2", 2);
  openWith(100);
  EXPECT_EQ(game.text("Header/StarPill/Stars"), "5");
  tapGun(4);
  game.cmd({{"cmd", "press"}, {"path", "BuyPanel/Close"}});
  game.frames(1);
  EXPECT_FALSE(game.active("BuyPanel"));
  EXPECT_FALSE(game.active("GunCam"));
  // Closing hides the panel and the gun camera but leaves the selection at 4.
  EXPECT_EQ(game.field(kShop, "gunSHOP", "GunSelect"), 4);
}

TEST_F(GunShop, TheTestersShortcutSetsTheBalanceAndNoShopButtonCallsIt) {
  // Starts above 100000 to tell setting from adding: adding would give 350000.
  openWith(250000);
  game.call(kShop, "gunSHOP", "Add100000");
  game.frames(1);
  EXPECT_EQ(game.stored("Coin"), 100000);
  // The scene's raw text is searched for the method name, so a button wired to it anywhere in the
  // scene would fail the test.
  std::ifstream scene(std::string(FRISBEE_ASSET_DIR) + "/scenes/GunShop.json");
  std::stringstream text;
  text << scene.rdbuf();
  EXPECT_EQ(text.str().find("Add100000"), std::string::npos);
}

}  // namespace
}  // namespace fb
