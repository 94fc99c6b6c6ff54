// The timed sequences of LVmanager: the opening, the closing, the stars of each band, the way
// back and the coin pick-up effect. Waits are in scaled seconds; the end's run at time scale 0.2.
#include "clearing/lv_manager.h"
#include "platform/core/game.h"
#include "platform/ui/number_text.h"

namespace fb {
namespace {

constexpr double kOpeningSeconds = 5.0;
constexpr double kStarsAfter = 3.0;
constexpr double kBetweenStars = 0.2;
constexpr double kBackButtonAfter = 1.0;
constexpr double kCoinEffectSeconds = 0.5;

}  // namespace

Sequence LVmanager::Opening() {
  game().show(MusicOp);
  game().show(CamOP);
  game().hide(Player);
  co_await wait(kOpeningSeconds);
  StartNow = true;
  game().hide(CamOP);
  game().show(Player);
  game().hide(MusicOp);
}

Sequence LVmanager::closing() {
  co_await wait(1.0);
  game().show(MusicSlose);
  game().show(CamOP);
  game().hide(Player);
  Risult = AllVirus - TheVirus;
  PercentCount = Risult / AllVirus * 100.0f;
  game().setText(Percent, numberText(truncateToInt(PercentCount)) + "%");
  game().setFill(PercentBar, Risult / AllVirus);
  game().show(CrosF);
  co_await wait(TPanelOn);
  game().show(PanelScore);
  game().hide(Player);
}

Sequence LVmanager::ST0() {
  co_await wait(kStarsAfter);
  startSequence(BackBTNN());
}

Sequence LVmanager::ST1() {
  co_await wait(kStarsAfter);
  game().show(Star1);
  startSequence(BackBTNN());
}

Sequence LVmanager::ST2() {
  co_await wait(kStarsAfter);
  game().show(Star1);
  co_await wait(kBetweenStars);
  game().show(Star2);
  startSequence(BackBTNN());
}

Sequence LVmanager::ST3() {
  co_await wait(kStarsAfter);
  game().show(Star1);
  co_await wait(kBetweenStars);
  game().show(Star2);
  co_await wait(kBetweenStars);
  game().show(Star3);
  co_await wait(kBetweenStars);
  game().show(pRFECT);
  startSequence(BackBTNN());
}

// StarSave is the record read at the start, so every copy writes the same number again.
Sequence LVmanager::BackBTNN() {
  if (StarNOw > StarSave) {
    game().store().setInt(starKey_, StarNOw);
  }
  bankAward();
  co_await wait(kBackButtonAfter);
  game().show(BtnBack);
}

// A copy that ends clears the request and hides the effect even if a later request came since.
Sequence LVmanager::CoinFX() {
  game().show(GetCoinAnim);
  co_await wait(kCoinEffectSeconds);
  GetCoinanim = false;
  game().hide(GetCoinAnim);
}

}  // namespace fb
