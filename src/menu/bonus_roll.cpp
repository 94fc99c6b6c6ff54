#include "menu/bonus_roll.h"

#include "platform/core/game.h"
#include "platform/random/random_source.h"
#include "platform/store/progress_store.h"
#include "platform/ui/number_text.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

// Draws 6..9 repeat the pictures and prizes of 1..4, so 1000 coins is the rarest prize.
constexpr std::int32_t kPrizes[] = {100, 200, 300, 500, 1000, 100, 200, 300, 500};

}  // namespace

const ComponentType& BonusROll::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<BonusROll> builder("BonusROll");
    builder.field("NoROLL", &BonusROll::NoROLL)
        .field("NoROLLINT", &BonusROll::NoROLLINT)
        .field("Coins", &BonusROll::Coins)
        .field("CoinsANIM", &BonusROll::CoinsANIM);
    builder.arrayField("Coins", &BonusROll::CoinsPicture, 1);
    builder.field("BonusCOIN", &BonusROll::BonusCOIN)
        .field("STOPON", &BonusROll::STOPON)
        .field("BtnStop", &BonusROll::BtnStop)
        .field("BONUSpanel", &BonusROll::BONUSpanel)
        .field("Kacing", &BonusROll::Kacing)
        .field("CoinsInt", &BonusROll::CoinsInt)
        .action("STOP", &BonusROll::STOP);
    return builder.build();
  }();
  return type;
}

std::int32_t BonusROll::prizeOf(int draw) {
  return draw >= 1 && draw <= 9 ? kPrizes[draw - 1] : 0;
}

const PictureRef* BonusROll::pictureOf(int draw) const {
  if (draw < 1 || draw > 9) {
    return nullptr;
  }
  return &CoinsPicture[static_cast<std::size_t>((draw - 1) % 5)];
}

void BonusROll::start() {
  game().hide(Kacing);
  CoinsInt = game().store().getInt(keys::Coin);
  if (NoROLLINT >= 1 && NoROLLINT <= 5) {
    game().setPicture(Coins, *pictureOf(NoROLLINT));
  }
  STOPON = true;
}

void BonusROll::update() {
  if (STOPON) {
    NoROLL += game().deltaTime() * kSpinSteps;
    NoROLLINT = truncateToInt(NoROLL);
  }
  if (NoROLLINT >= 5) {
    NoROLL = 0.0f;
    NoROLLINT = 0;
    return;
  }
  if (NoROLLINT >= 1) {
    game().setPicture(Coins, *pictureOf(NoROLLINT));
  }
}

// Only a spinning roulette stops: hiding the stop button is not enough when several taps reach
// it in one frame, or a tap comes while the prize is on its way. Each spin pays once.
void BonusROll::STOP() {
  if (!STOPON) {
    return;
  }
  STOPON = false;
  NoROLLINT = game().random().range(1, 9);
  const PictureRef* picture = pictureOf(NoROLLINT);
  if (picture) {
    game().setPicture(Coins, *picture);
    game().setPicture(CoinsANIM, *picture);
  }
  BonusCOIN = prizeOf(NoROLLINT);
  startSequence(CoinADD());
}

// The debt is cleared in the same step as the payment: leaving the menu between the two can no
// longer pay a second roulette for one level.
Sequence BonusROll::CoinADD() {
  game().hide(Coins);
  game().show(CoinsANIM);
  game().hide(BtnStop);
  co_await wait(0.8);
  CoinsInt = saturatingAdd(game().store().getInt(keys::Coin), BonusCOIN);
  game().store().setInt(keys::Coin, CoinsInt);
  game().store().setInt(keys::GetBonus, 0);
  game().show(Kacing);
  co_await wait(0.5);
  game().hide(BONUSpanel);
}

}  // namespace fb
