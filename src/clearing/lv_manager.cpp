/*
 * Runs one play of a clearing level, from the countdown to the award. start loads the saved bests
 * and clears the last play's results, fixedUpdate runs the clock, and update looks for the two
 * ends: no time or no virus left. An end picks the stars and coins and stores an EXP award, while
 * bankAward separately adds the coins to the balance. Pickups report through the static CoinFind,
 * GetCoinanim and MultyplyEXP.
 */
#include "clearing/lv_manager.h"

#include "platform/core/game.h"
#include "platform/ui/number_text.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kRedBelow = 10.0f;  // seconds left

// Coins of each star band, by how the level ended.
struct StarBand {
  std::int32_t stars;
  std::int32_t coinsAfterTimer;
  std::int32_t coinsAfterLastVirus;
};
// The index equals the star count. Only the first row depends on how the level ended: 20 coins
// after the timer, 10 after the last virus.
constexpr StarBand kBands[] = {{0, 20, 10}, {1, 50, 50}, {2, 100, 100}, {3, 300, 300}};

}  // namespace

const ComponentType& LVmanager::describe() {
  static const ComponentType type = ComponentTypeBuilder<LVmanager>("LVmanager")
                                        .field("CamOP", &LVmanager::CamOP)
                                        .field("Player", &LVmanager::Player)
                                        .field("AllVirus", &LVmanager::AllVirus)
                                        .field("Risult", &LVmanager::Risult)
                                        .field("Timer", &LVmanager::Timer)
                                        .field("TimerTextUI", &LVmanager::TimerTextUI)
                                        .field("StartNow", &LVmanager::StartNow)
                                        .field("PanelScore", &LVmanager::PanelScore)
                                        .field("Percent", &LVmanager::Percent)
                                        .field("PercentCount", &LVmanager::PercentCount)
                                        .field("PercentBar", &LVmanager::PercentBar)
                                        .field("MusicOp", &LVmanager::MusicOp)
                                        .field("MusicSlose", &LVmanager::MusicSlose)
                                        .field("TPanelOn", &LVmanager::TPanelOn)
                                        .field("CrosF", &LVmanager::CrosF)
                                        .field("Star1", &LVmanager::Star1)
                                        .field("Star2", &LVmanager::Star2)
                                        .field("Star3", &LVmanager::Star3)
                                        .field("BtnBack", &LVmanager::BtnBack)
                                        .field("NamaStarSave", &LVmanager::NamaStarSave)
                                        .field("StarNOw", &LVmanager::StarNOw)
                                        .field("StarSave", &LVmanager::StarSave)
                                        .field("pRFECT", &LVmanager::pRFECT)
                                        .field("StopCount", &LVmanager::StopCount)
                                        .field("TimeSave", &LVmanager::TimeSave)
                                        .field("TimeOldSave", &LVmanager::TimeOldSave)
                                        .field("ThevUi", &LVmanager::ThevUi)
                                        .field("GetExp", &LVmanager::GetExp)
                                        .field("GetExpUi", &LVmanager::GetExpUi)
                                        .field("GetCoin", &LVmanager::GetCoin)
                                        .field("GetCoinUi", &LVmanager::GetCoinUi)
                                        .field("MinTimer", &LVmanager::MinTimer)
                                        .field("MidTimer", &LVmanager::MidTimer)
                                        .field("HighTimer", &LVmanager::HighTimer)
                                        .field("CoinFindUI", &LVmanager::CoinFindUI)
                                        .field("GetCoinAnim", &LVmanager::GetCoinAnim)
                                        .field("OrilEXPUI", &LVmanager::OrilEXPUI)
                                        .field("DobelEXPUI", &LVmanager::DobelEXPUI)
                                        .field("DobelEXPNOTIV", &LVmanager::DobelEXPNOTIV)
                                        .field("EXPGetDobel", &LVmanager::EXPGetDobel)
                                        .action("TimeSaveON", &LVmanager::TimeSaveON)
                                        .action("GetDobel", &LVmanager::GetDobel)
                                        .action("CloseNOTIv", &LVmanager::CloseNOTIv)
                                        .classVariable("TheVirus", &LVmanager::TheVirus)
                                        .classVariable("CoinFind", &LVmanager::CoinFind)
                                        .classVariable("GetCoinanim", &LVmanager::GetCoinanim)
                                        .classVariable("MultyplyEXP", &LVmanager::MultyplyEXP)
                                        .build();
  return type;
}

void LVmanager::start() {
  ProgressStore& store = game().store();
  // The other methods use these keys, some on every frame, so they are looked up once, before
  // anything reads or writes the store.
  starKey_ = store.key(NamaStarSave);
  timeKey_ = store.key(TimeSave);
  expKey_ = store.key(keys::GetExp);
  coinAwardKey_ = store.key(keys::GetCoin);
  coinKey_ = store.key(keys::Coin);

  game().hide(DobelEXPNOTIV);
  // These are static and outlive the object, so values from the previous play would otherwise leak
  // into this one.
  MultyplyEXP = false;
  GetCoinanim = false;
  CoinFind = 0;
  store.setInt(expKey_, 0);
  store.setInt(coinAwardKey_, 0);
  StarSave = store.getInt(starKey_);
  TimeOldSave = store.getFloat(timeKey_);
  // Has to happen before the first update: a zero left over from a won play would end the new one
  // at once.
  TheVirus = AllVirus;
  // The previous play's endLevel may have left the time scale changed.
  game().setTimeScale(1.0f);
  startSequence(Opening());
}

void LVmanager::fixedUpdate() {
  // The clock needs both flags: StartNow lets it run, and StopCount freezes it so that the
  // remaining time can be saved.
  if (StartNow && !StopCount) {
    Timer -= game().fixedDeltaTime();
  }
  // The label drops the fraction, so it turns red just as the text goes from 10 to 9.
  if (Timer < kRedBelow) {
    game().setTextColor(TimerTextUI, kRed);
  }
  // The flag is not cleared here, so each fixed step starts another CoinFX for as long as it stays
  // true.
  if (GetCoinanim) {
    startSequence(CoinFX());
  }
  game().setText(TimerTextUI, numberText(truncateToInt(Timer)));
}

// Both checks stay true once true, so both ends repeat on every later frame (see the class).
void LVmanager::update() {
  if (Timer <= 0.0f) {
    StartNow = false;
    endLevel(EndCause::Timer);
    TimeSaveON();
  }
  // If both ends hold in the same frame, this one runs second and its coin award replaces the
  // timer's: with no stars, 10 instead of 20.
  if (TheVirus <= 0.0f) {
    StartNow = false;
    StopCount = true;
    endLevel(EndCause::LastVirus);
  }
  // Reached after the last virus, when Timer no longer moves, so the time compared with the best
  // is the time that was left.
  if (StopCount) {
    TimeSaveON();
  }
  // Reads back what award stored, because award leaves the undoubled amount in GetExp. For a
  // doubled 150 the field becomes 300 here, before the labels are drawn.
  GetExp = game().store().getInt(expKey_);
  showLabels();
}

void LVmanager::endLevel(EndCause cause) {
  game().setTimeScale(kEndTimeScale);
  game().show(CrosF);
  startSequence(closing());
  chooseBand(cause);
}

// Until the earliest `closing` has measured the share, PercentCount holds its value from before
// the end, and the bands follow it.
void LVmanager::chooseBand(EndCause cause) {
  const StarBand* band = nullptr;
  // Each upper limit belongs to the lower band: exactly 50 gives one star and exactly 99 gives
  // two.
  if (PercentCount <= 0.0f) {
    band = &kBands[0];
    startSequence(ST0());
  }
  if (PercentCount > 0.0f && PercentCount <= 50.0f) {
    band = &kBands[1];
    startSequence(ST1());
  }
  if (PercentCount > 50.0f && PercentCount <= 99.0f) {
    band = &kBands[2];
    startSequence(ST2());
  }
  if (PercentCount > 99.0f) {
    band = &kBands[3];
    startSequence(ST3());
  }
  if (band == nullptr) {
    return;  // NaN: no band applies
  }
  StarNOw = band->stars;
  const std::int32_t coins = cause == EndCause::Timer ? band->coinsAfterTimer : band->coinsAfterLastVirus;
  // Assigned rather than added to, so the repeated calls do not pile up coins. With 15 coins found
  // and two stars it is 115 each time.
  GetCoin = saturatingAdd(CoinFind, coins);
  game().store().setInt(coinAwardKey_, GetCoin);
}

// The best time is compared with the one read at the start, so later calls write the same value.
// The EXP band follows the stored best, read afresh for each test.
void LVmanager::TimeSaveON() {
  ProgressStore& store = game().store();
  // Timer holds the seconds left, so a larger value is a better result.
  if (Timer > TimeOldSave) {
    store.setFloat(timeKey_, Timer);
  }
  // The band comes from the best time, not from this play's. With MidTimer 20 and HighTimer 40, a
  // stored best of 45 gives 250 EXP even if this play ended with 5 seconds left. The new best must
  // therefore be written first. A negative best falls in no band.
  if (store.getFloat(timeKey_) >= 0.0f && store.getFloat(timeKey_) < MidTimer) {
    award(30, "30");
  }
  if (store.getFloat(timeKey_) >= MidTimer && store.getFloat(timeKey_) < HighTimer) {
    award(150, "150");
  }
  if (store.getFloat(timeKey_) >= HighTimer) {
    award(250, "250");
  }
}

void LVmanager::award(std::int32_t exp, const char* text) {
  GetExp = exp;
  game().setText(OrilEXPUI, text);
  if (MultyplyEXP) {
    // Doubles the amount passed in, never the stored one, so repeated calls keep giving 300 for
    // 150 instead of doubling again.
    EXPGetDobel = exp * 2;
    game().setText(DobelEXPUI, numberText(EXPGetDobel));
    GetDobel();
    game().store().setInt(expKey_, EXPGetDobel);
  } else {
    game().store().setInt(expKey_, exp);
  }
}

void LVmanager::GetDobel() {
  game().show(DobelEXPNOTIV);
}

void LVmanager::CloseNOTIv() {
  game().hide(DobelEXPNOTIV);
}

void LVmanager::showLabels() {
  game().setText(CoinFindUI, numberText(CoinFind));
  // The count is a float, so a value between 0 and 1 shows as 0 although the level has not ended
  // yet.
  game().setText(ThevUi, numberText(truncateToInt(TheVirus)));
  game().setText(GetExpUi, numberText(GetExp) + "EXP");
  game().setText(GetCoinUi, numberText(GetCoin));
}

// "GetCoin" is only the award on show; the balance gets it here, once per play, whatever the
// number of star sequences that reach this point and however often the way back is used.
void LVmanager::bankAward() {
  if (awardBanked_) {
    return;
  }
  // Nothing here clears the flag, so later changes to GetCoin no longer reach the balance. Call
  // this only once chooseBand has set the award.
  awardBanked_ = true;
  ProgressStore& store = game().store();
  // GetCoin already contains CoinFind, so coins picked up on the field are banked with the star
  // coins and must not be added again.
  store.setInt(coinKey_, saturatingAdd(store.getInt(coinKey_), GetCoin));
}

}  // namespace fb
