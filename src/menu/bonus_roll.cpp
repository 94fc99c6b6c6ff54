#include "menu/bonus_roll.h"

#include "platform/core/engine.h"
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
  engine().hide(Kacing);
  CoinsInt = engine().store().getInt(keys::Coin);
  if (NoROLLINT >= 1 && NoROLLINT <= 5) {
    engine().setPicture(Coins, *pictureOf(NoROLLINT));
  }
  STOPON = true;
}

void BonusROll::update() {
  if (STOPON) {
    NoROLL += engine().deltaTime() * kSpinSteps;
    NoROLLINT = truncateToInt(NoROLL);
  }
  if (NoROLLINT >= 5) {
    NoROLL = 0.0f;
    NoROLLINT = 0;
    return;
  }
  if (NoROLLINT >= 1) {
    engine().setPicture(Coins, *pictureOf(NoROLLINT));
  }
}

void BonusROll::STOP() {
  STOPON = false;
  NoROLLINT = engine().random().range(1, 9);
  const PictureRef* picture = pictureOf(NoROLLINT);
  if (picture) {
    engine().setPicture(Coins, *picture);
    engine().setPicture(CoinsANIM, *picture);
  }
  BonusCOIN = prizeOf(NoROLLINT);
  startSequence(CoinADD());
}

// The debt is cleared in the same step as the payment: leaving the menu between the two can no
// longer pay a second roulette for one level.
Sequence BonusROll::CoinADD() {
  engine().hide(Coins);
  engine().show(CoinsANIM);
  engine().hide(BtnStop);
  co_await wait(0.8);
  CoinsInt = saturatingAdd(engine().store().getInt(keys::Coin), BonusCOIN);
  engine().store().setInt(keys::Coin, CoinsInt);
  engine().store().setInt(keys::GetBonus, 0);
  engine().show(Kacing);
  co_await wait(0.5);
  engine().hide(BONUSpanel);
}

}  // namespace fb
