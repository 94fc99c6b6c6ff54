// The timed sequences of LVmanager: the opening, the closing, the stars of each band, the way
// back and the coin pick-up effect. Waits are in scaled seconds; the end's run at time scale 0.2.
#include "clearing/lv_manager.h"
#include "platform/core/engine.h"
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
  engine().show(MusicOp);
  engine().show(CamOP);
  engine().hide(Player);
  co_await wait(kOpeningSeconds);
  StartNow = true;
  engine().hide(CamOP);
  engine().show(Player);
  engine().hide(MusicOp);
}

Sequence LVmanager::closing() {
  co_await wait(1.0);
  engine().show(MusicSlose);
  engine().show(CamOP);
  engine().hide(Player);
  Risult = AllVirus - TheVirus;
  PercentCount = Risult / AllVirus * 100.0f;
  engine().setText(Percent, numberText(truncateToInt(PercentCount)) + "%");
  engine().setFill(PercentBar, Risult / AllVirus);
  engine().show(CrosF);
  co_await wait(TPanelOn);
  engine().show(PanelScore);
  engine().hide(Player);
}

Sequence LVmanager::ST0() {
  co_await wait(kStarsAfter);
  startSequence(BackBTNN());
}

Sequence LVmanager::ST1() {
  co_await wait(kStarsAfter);
  engine().show(Star1);
  startSequence(BackBTNN());
}

Sequence LVmanager::ST2() {
  co_await wait(kStarsAfter);
  engine().show(Star1);
  co_await wait(kBetweenStars);
  engine().show(Star2);
  startSequence(BackBTNN());
}

Sequence LVmanager::ST3() {
  co_await wait(kStarsAfter);
  engine().show(Star1);
  co_await wait(kBetweenStars);
  engine().show(Star2);
  co_await wait(kBetweenStars);
  engine().show(Star3);
  co_await wait(kBetweenStars);
  engine().show(pRFECT);
  startSequence(BackBTNN());
}

// StarSave is the record read at the start, so every copy writes the same number again.
Sequence LVmanager::BackBTNN() {
  if (StarNOw > StarSave) {
    engine().store().setInt(starKey_, StarNOw);
  }
  bankAward();
  co_await wait(kBackButtonAfter);
  engine().show(BtnBack);
}

// A copy that ends clears the request and hides the effect even if a later request came since.
Sequence LVmanager::CoinFX() {
  engine().show(GetCoinAnim);
  co_await wait(kCoinEffectSeconds);
  GetCoinanim = false;
  engine().hide(GetCoinAnim);
}

}  // namespace fb
