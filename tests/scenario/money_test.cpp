// Money is paid once: every action that moves coins, over the real scenes, pressed the ways a
// player (or a flaky touch screen) can press it: twenty times in one frame, in two frames, while
// its payment is on its way, and just before leaving the scene. Each time exactly the intended
// payments are made, and the balance is never below 0 at any frame.
//
// The presses go through `call`, as a button binding runs them, so that no guard of the buttons
// themselves (hidden, disabled) helps: the actions must keep the count on their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

struct MoneyAction {
  const char* name;
  const char* scene;
  const char* path;
  const char* component;
  const char* action;
  const char* elsewhere;  // the scene left to before the payment
  int startCoins;
  // Before the scene opens, then once it runs: makes one payment due.
  std::function<void(ScriptedGame&)> oweBefore;
  std::function<void(ScriptedGame&)> oweAfter;
  // The balance after `payments` payments from `start`.
  std::function<int(int start, int payments)> balanceAfter;
  // What else one payment leaves behind.
  std::function<void(ScriptedGame&)> expectPaid;
};

void nothing(ScriptedGame&) {}

int adds(int coins, int start, int payments) {
  return start + coins * payments;
}

const MoneyAction kBuy{"BUY",
                       "GunShop",
                       "Shop",
                       "gunSHOP",
                       "BUY",
                       "Menu",
                       5000,
                       nothing,
                       [](ScriptedGame& game) { game.call("Shop", "gunSHOP", "SelectGUN2"); },
                       [](int start, int payments) { return adds(-2000, start, payments); },
                       [](ScriptedGame& game) { EXPECT_EQ(game.stored("GUNSno2"), 1); }};

// The rewarded video raises its flag when the reward is earned; the claim takes it down.
const MoneyAction kRewardsCoins{
    "RewardsCoins",
    "Menu",
    "Manager",
    "MANAGER",
    "RewardsCoins",
    "Trophy",
    500,
    nothing,
    [](ScriptedGame& game) { game.setStatic("Rewards.RewardsON", true); },
    [](int start, int payments) { return adds(100, start, payments); },
    [](ScriptedGame& game) { EXPECT_FALSE(game.statics()["Rewards.RewardsON"].get<bool>()); }};

// Every draw is a 5, the 1000-coin prize, so that a second payment cannot hide as a smaller one.
const MoneyAction kRouletteStop{"STOP",
                                "Menu",
                                "BONUS",
                                "BonusROll",
                                "STOP",
                                "Trophy",
                                1234,
                                [](ScriptedGame& game) {
                                  game.storeSet("GetBonus", 1);
                                  game.cmd({{"cmd", "rng"}, {"queue", std::vector<int>(40, 5)}});
                                },
                                nothing,
                                [](int start, int payments) { return adds(1000, start, payments); },
                                [](ScriptedGame& game) { EXPECT_EQ(game.stored("GetBonus"), 0); }};

const MoneyAction kAdd100000{
    "Add100000", "GunShop",
    "Shop",      "gunSHOP",
    "Add100000", "Menu",
    1234,        nothing,
    nothing,     [](int start, int payments) { return payments > 0 ? 100000 : start; },
    nothing};

class MoneyRun {
 public:
  explicit MoneyRun(const MoneyAction& action) : action_(action) {
    game_.storeSet("Coin", action.startCoins);
    action.oweBefore(game_);
    game_.open(action.scene);
    game_.frames(1);
  }

  void owe() { action_.oweAfter(game_); }
  void press() { game_.call(action_.path, action_.component, action_.action); }
  // Frame by frame, the balance checked after each.
  void run(double seconds) {
    const long frames = static_cast<long>(seconds * 60.0 + 0.5);
    for (long frame = 0; frame < frames; ++frame) {
      game_.frames(1);
      const int coins = game_.stored("Coin");
      lowest_ = std::min(lowest_, coins);
    }
  }
  void leaveAndComeBack() {
    game_.cmd({{"cmd", "load"}, {"scene", action_.elsewhere}});
    run(1.0);
    ASSERT_EQ(game_.scene(), action_.elsewhere);
    game_.cmd({{"cmd", "load"}, {"scene", action_.scene}});
    run(0.1);
    ASSERT_EQ(game_.scene(), action_.scene);
  }

  int coins() { return game_.stored("Coin"); }
  int lowest() const { return lowest_; }
  ScriptedGame& game() { return game_; }

 private:
  const MoneyAction& action_;
  ScriptedGame game_{FRISBEE_ASSET_DIR};
  int lowest_ = action_.startCoins;
};

struct PressPattern {
  const char* name;
  std::function<void(MoneyRun&)> play;
};

void twentyInOneFrame(MoneyRun& run) {
  for (int press = 0; press < 20; ++press) {
    run.press();
  }
  run.run(3.0);
}

void acrossTwoFrames(MoneyRun& run) {
  run.press();
  run.run(1.0 / 60.0);
  run.press();
  run.run(3.0);
}

// The roulette pays 0.8 s after its stop, the reward 0.5 s after the claim; a purchase shows its
// confirmation for 3 s.
void duringThePayment(MoneyRun& run) {
  run.press();
  run.run(0.3);
  run.press();
  run.run(3.0);
}

// Pressed, then the scene is left in the same frame, before any payment that waits; back in the
// scene, one more press, which pays only what is still owed (a roulette whose spin was cut short
// is offered again).
void acrossASceneChange(MoneyRun& run) {
  run.press();
  run.leaveAndComeBack();
  run.run(1.0);
  run.press();
  run.run(3.0);
}

struct MoneyCase {
  const char* name;
  const MoneyAction* action;
  void (*play)(MoneyRun&);
  bool owed;            // the payment is made due first
  int payments;         // the payments intended
  int startCoins = -1;  // -1: the action's own
};

MoneyAction withoutSpin() {
  MoneyAction action = kRouletteStop;
  action.oweBefore = nothing;  // no "EXCELLENT" level: the roulette's panel never opens
  return action;
}
const MoneyAction kRouletteWithoutSpin = withoutSpin();

const MoneyCase kMoneyCases[] = {
    {"Buy_TwentyInOneFrame", &kBuy, twentyInOneFrame, true, 1},
    {"Buy_AcrossTwoFrames", &kBuy, acrossTwoFrames, true, 1},
    {"Buy_DuringThePayment", &kBuy, duringThePayment, true, 1},
    {"Buy_AcrossASceneChange", &kBuy, acrossASceneChange, true, 1},
    {"Buy_NoGunChosen", &kBuy, twentyInOneFrame, false, 0},
    {"Buy_OneCoinShort", &kBuy, twentyInOneFrame, true, 0, 1999},
    {"RewardsCoins_TwentyInOneFrame", &kRewardsCoins, twentyInOneFrame, true, 1},
    {"RewardsCoins_AcrossTwoFrames", &kRewardsCoins, acrossTwoFrames, true, 1},
    {"RewardsCoins_DuringThePayment", &kRewardsCoins, duringThePayment, true, 1},
    {"RewardsCoins_AcrossASceneChange", &kRewardsCoins, acrossASceneChange, true, 1},
    {"RewardsCoins_NothingEarned", &kRewardsCoins, twentyInOneFrame, false, 0},
    {"RouletteStop_TwentyInOneFrame", &kRouletteStop, twentyInOneFrame, true, 1},
    {"RouletteStop_AcrossTwoFrames", &kRouletteStop, acrossTwoFrames, true, 1},
    {"RouletteStop_DuringThePayment", &kRouletteStop, duringThePayment, true, 1},
    {"RouletteStop_AcrossASceneChange", &kRouletteStop, acrossASceneChange, true, 1},
    {"RouletteStop_NoSpinOwed", &kRouletteWithoutSpin, twentyInOneFrame, true, 0},
    {"Add100000_TwentyInOneFrame", &kAdd100000, twentyInOneFrame, true, 1},
    {"Add100000_AcrossTwoFrames", &kAdd100000, acrossTwoFrames, true, 1},
    {"Add100000_DuringThePayment", &kAdd100000, duringThePayment, true, 1},
    {"Add100000_AcrossASceneChange", &kAdd100000, acrossASceneChange, true, 1},
};

void PrintTo(const MoneyCase& row, std::ostream* out) {
  *out << row.name;
}

class MoneyPaidOnce : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyPaidOnce, ExactlyTheIntendedPaymentsAndNeverBelowZero) {
  test_support::resetClassWideState();
  const MoneyCase& row = GetParam();
  MoneyAction action = *row.action;
  if (row.startCoins >= 0) {
    action.startCoins = row.startCoins;
  }
  MoneyRun run(action);
  if (row.owed) {
    run.owe();
  }
  row.play(run);
  EXPECT_EQ(run.coins(), action.balanceAfter(action.startCoins, row.payments));
  EXPECT_GE(run.lowest(), 0);
  if (row.payments > 0) {
    action.expectPaid(run.game());
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, MoneyPaidOnce, testing::ValuesIn(kMoneyCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace fb
