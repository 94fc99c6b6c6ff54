#include "menu/manager.h"

#include <algorithm>

#include "ads/rewards.h"
#include "menu/owed_coins.h"
#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "platform/ui/number_text.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

struct TrophyGrant {
  int trophy;
  std::int32_t stars;
};
constexpr TrophyGrant kTrophyGrants[] = {{1, 24}, {2, 48}, {3, 60}};

}  // namespace

const ComponentType& MANAGER::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<MANAGER> builder("MANAGER");
    builder.field("Coin", &MANAGER::Coin)
        .field("CoinUI", &MANAGER::CoinUI)
        .field("AllStar", &MANAGER::AllStar);
    builder.arrayField("STAR", &MANAGER::STAR, 1);
    builder.field("str0", &MANAGER::str0)
        .field("str1", &MANAGER::str1)
        .field("str2", &MANAGER::str2)
        .field("str3", &MANAGER::str3)
        .field("StarUI", &MANAGER::StarUI)
        .field("UIGun", &MANAGER::UIGun);
    builder.arrayField("GUN", &MANAGER::GUN, 1);
    builder.field("GUNlvUI", &MANAGER::GUNlvUI);
    builder.arrayField("Btn", &MANAGER::Btn, 2);
    builder.field("RewardsPanel", &MANAGER::RewardsPanel)
        .field("RWtext1", &MANAGER::RWtext1)
        .field("RWtext2", &MANAGER::RWtext2)
        .field("BONUS", &MANAGER::BONUS)
        .action("RewardsCoins", &MANAGER::RewardsCoins)
        .classVariable("RewardsON", &MANAGER::RewardsON);
    return builder.build();
  }();
  return type;
}

int MANAGER::highestOpenLevel(std::int32_t allStar) {
  if (allStar < 2) {
    return 0;
  }
  if (allStar >= 57) {
    return 20;
  }
  // Level n of 2..19 opens at 3n - 4 stars.
  return std::min(19, (allStar + 4) / 3);
}

void MANAGER::start() {
  ProgressStore& store = game().store();
  coinKey_ = store.key(keys::Coin);
  for (std::size_t i = 0; i < trophyKeys_.size(); ++i) {
    trophyKeys_[i] = store.key(keys::family(keys::Trophy, kTrophyGrants[i].trophy));
  }
  game().hide(BONUS);
  RewardsON = false;
  game().setText(GUNlvUI, numberText(store.getInt(keys::GunsLv)));
  Coin = store.getInt(keys::Coin);
  AllStar = 0;
  for (int level = 1; level <= 20; ++level) {
    AllStar = saturatingAdd(AllStar, store.getInt(keys::family(keys::StarLv, level)));
  }
  unlockLevels();
  showStarPictures();
  showChosenGun();
  if (store.getInt(keys::GetBonus) == 1) {
    game().show(BONUS);
  }
}

// Below 2 stars the buttons keep the scene's own state.
void MANAGER::unlockLevels() {
  const int open = highestOpenLevel(AllStar);
  if (open == 0) {
    return;
  }
  for (int level = 2; level <= 20; ++level) {
    game().setInteractable(Btn[static_cast<std::size_t>(level - 2)], level <= open);
  }
}

void MANAGER::showStarPictures() {
  const PictureRef* pictures[] = {&str1, &str2, &str3};
  for (int level = 1; level <= 20; ++level) {
    const int stars = game().store().getInt(keys::family(keys::StarLv, level));
    if (stars >= 1 && stars <= 3) {
      game().setPicture(STAR[static_cast<std::size_t>(level - 1)], *pictures[stars - 1]);
    }
  }
}

void MANAGER::showChosenGun() {
  const int gun = game().store().getInt(keys::GunsLv);
  if (gun >= 1 && gun <= 8) {
    game().setPicture(UIGun, GUN[static_cast<std::size_t>(gun - 1)]);
  }
}

void MANAGER::update() {
  Coin = game().store().getInt(coinKey_);
  game().setText(CoinUI, numberText(Coin));
  game().setText(StarUI, numberText(AllStar));
  // The panel stays up while a claimed payment is on its way, showing RWtext2.
  game().setActive(RewardsPanel, RewardsON || paymentPending_);
  grantTrophies();
}

// A total that passed a threshold between two visits still earns its trophy; a trophy already
// won (1) or announced (2) is left alone.
void MANAGER::grantTrophies() {
  ProgressStore& store = game().store();
  for (std::size_t i = 0; i < trophyKeys_.size(); ++i) {
    if (AllStar >= kTrophyGrants[i].stars && store.getInt(trophyKeys_[i]) == 0) {
      store.setInt(trophyKeys_[i], 1);
    }
  }
}

// One payment per earned reward: a reward is owed while a watched video's flag is up, and the
// press takes it down, so neither a second press while the coins are on their way nor a press
// with nothing owed pays again.
void MANAGER::RewardsCoins() {
  if (!Rewards::RewardsON || paymentPending_) {
    return;
  }
  paymentPending_ = true;
  Rewards::RewardsON = false;
  game().hide(RWtext1);
  game().show(RWtext2);
  startSequence(REWARDfx());
}

// Leaving the menu within the half second still pays: the flag is already down, so the reward
// could not be claimed again.
Sequence MANAGER::REWARDfx() {
  OwedCoins reward(game().store(), kRewardCoins);
  co_await wait(0.5);
  RewardsON = false;
  Coin = reward.pay();
  game().hide(RewardsPanel);
  paymentPending_ = false;
}

}  // namespace fb
