/*
 * Runs a level at two rhythms. Each frame, update shows the counters, turns the share of frisbees
 * hit into a rating band and saves the balance with that band's coins; each fixed step counts the
 * time down and checks for an end. start must come first, as it fetches the store keys and resets
 * counters shared with other components. Both ends save the score and show the same panel, but
 * only hitting every frisbee raises the play counter and sets TouchMove::end.
 */
#include "shooting/timer_manager.h"

#include "platform/core/game.h"
#include "platform/ui/number_text.h"
#include "progress/progress_keys.h"
#include "shooting/touch_move.h"

namespace fb {

const ComponentType& TimerManager::describe() {
  static const ComponentType type = ComponentTypeBuilder<TimerManager>("TimerManager")
                                        .field("timerGAME", &TimerManager::timerGAME)
                                        .field("timerGAMEint", &TimerManager::timerGAMEint)
                                        .field("TimerUI", &TimerManager::TimerUI)
                                        .field("finPanel", &TimerManager::finPanel)
                                        .field("SetALLfresbe", &TimerManager::SetALLfresbe)
                                        .field("CounHitUI", &TimerManager::CounHitUI)
                                        .field("FinCounHitUI", &TimerManager::FinCounHitUI)
                                        .field("AllFresbeUI", &TimerManager::AllFresbeUI)
                                        .field("TimerOBJl", &TimerManager::TimerOBJl)
                                        .field("ScoreUI", &TimerManager::ScoreUI)
                                        .field("Percent", &TimerManager::Percent)
                                        .field("StarGET", &TimerManager::StarGET)
                                        .field("Star0", &TimerManager::Star0)
                                        .field("Star1", &TimerManager::Star1)
                                        .field("Star2", &TimerManager::Star2)
                                        .field("Star3", &TimerManager::Star3)
                                        .field("StarGETNom", &TimerManager::StarGETNom)
                                        .field("result", &TimerManager::result)
                                        .field("NamaStarLV", &TimerManager::NamaStarLV)
                                        .field("PujianUI", &TimerManager::PujianUI)
                                        .field("GetCoinUI", &TimerManager::GetCoinUI)
                                        .field("GetCoin", &TimerManager::GetCoin)
                                        .field("SaveCoin", &TimerManager::SaveCoin)
                                        .field("PlayON", &TimerManager::PlayON)
                                        .classVariable("OnCount", &TimerManager::OnCount)
                                        .classVariable("Allfresbe", &TimerManager::Allfresbe)
                                        .classVariable("Minfresbe", &TimerManager::Minfresbe)
                                        .classVariable("HitCount", &TimerManager::HitCount)
                                        .classVariable("Score", &TimerManager::Score)
                                        .build();
  return type;
}

void TimerManager::start() {
  ProgressStore& store = game().store();
  coinKey_ = store.key(keys::Coin);
  scoreKey_ = store.key(keys::Score);
  playonKey_ = store.key(keys::Playon);
  bonusKey_ = store.key(keys::GetBonus);
  starKey_ = store.key(NamaStarLV);

  // TouchMove's slow motion changes the time scale, so it is set back here for a level that begins
  // after one left in slow motion.
  game().setTimeScale(1.0f);
  HitCount = 0.0f;
  Allfresbe = SetALLfresbe;
  Score = store.getInt(scoreKey_);
  // This balance stays fixed for the whole level; update adds the current rating's coins to it.
  SaveCoin = store.getInt(coinKey_);
  Minfresbe = SetALLfresbe;
  PlayON = store.getInt(playonKey_);
}

void TimerManager::update() {
  // Runs before rate, so the coins of a newly reached band appear in the label one frame later.
  showLabels();
  result = SetALLfresbe - HitCount;
  // With 10 frisbees, 3 hits give 30 percent, which is the lowest share rated NICE.
  Percent = HitCount / SetALLfresbe * 100.0f;
  rate();
  // Always the start balance plus this level's best rating so far, so coins are never added twice.
  game().store().setInt(coinKey_, saturatingAdd(SaveCoin, GetCoin));
}

void TimerManager::showLabels() {
  game().setText(CounHitUI, numberText(HitCount));
  game().setText(FinCounHitUI, numberText(HitCount));
  game().setText(AllFresbeUI, numberText(SetALLfresbe));
  timerGAMEint = truncateToInt(timerGAME);
  game().setText(TimerUI, numberText(timerGAMEint));
  game().setText(GetCoinUI, numberText(GetCoin));
  game().setText(ScoreUI, numberText(Score));
}

// Between 10 and 30 percent no band applies and the last one stays in force.
const TimerManager::Band* TimerManager::bandFor(float percent) const {
  // The pictures are member pointers because the table is shared, while each instance carries its
  // own pictures.
  static const Band bands[] = {
      {"FINE", &TimerManager::Star0, 50, 0},
      {"NICE", &TimerManager::Star1, 85, 1},
      {"GOOD", &TimerManager::Star2, 100, 2},
      {"EXCELLENT", &TimerManager::Star3, 200, 3},
  };
  // A band includes its lower bound and excludes its upper one: 8 hits of 10 give 80 percent and
  // rate GOOD, not NICE. No hits at all already rate FINE.
  if (percent >= 0.0f && percent < 10.0f) {
    return &bands[0];
  }
  if (percent >= 30.0f && percent < 80.0f) {
    return &bands[1];
  }
  if (percent >= 80.0f && percent < 100.0f) {
    return &bands[2];
  }
  if (percent >= 100.0f) {
    return &bands[3];
  }
  return nullptr;
}

void TimerManager::rate() {
  if (const Band* band = bandFor(Percent)) {
    award(*band);
  }
}

void TimerManager::award(const Band& band) {
  ProgressStore& store = game().store();
  game().setText(PujianUI, band.word);
  game().setPicture(StarGET, this->*band.picture);
  // Replaces the earlier band's coins instead of adding to them: from a start balance of 300, NICE
  // saves 385 and GOOD later saves 400, not 485.
  GetCoin = band.coins;
  StarGETNom = band.stars;
  if (band.stars == 3) {
    store.setInt(bonusKey_, 1);
  }
  // The stored stars only ever rise here, so replaying a level with a lower rating keeps the
  // better result.
  if (store.getInt(starKey_) < StarGETNom) {
    store.setInt(starKey_, StarGETNom);
  }
}

void TimerManager::fixedUpdate() {
  // Time is counted first, so when both ends fall in one step the time-out actions run before the
  // all-hit ones.
  countDown();
  checkAllHit();
}

// The countdown is not stopped at 0: it runs on, and the end repeats on every later step.
void TimerManager::countDown() {
  if (OnCount) {
    timerGAME -= game().fixedDeltaTime();
    if (timerGAME <= 0.0f) {
      timeOutActions();
    }
  } else {
    // With counting switched off the level ends on this step, and the zero makes the time label
    // agree.
    timerGAME = 0.0f;
    timeOutActions();
  }
}

void TimerManager::checkAllHit() {
  if (HitCount < SetALLfresbe) {
    return;
  }
  game().hide(TimerOBJl);
  game().store().setInt(scoreKey_, Score);
  // This point is reached again on every later fixed step, so the flag keeps one level from
  // raising the counter repeatedly. The other actions repeat.
  if (!playCounted_) {
    playCounted_ = true;
    PlayON = saturatingAdd(PlayON, 1);
    game().store().setInt(playonKey_, PlayON);
  }
  game().show(finPanel);
  // TouchMove reads this when its recharge ends and then leaves the slow-motion button hidden.
  TouchMove::end = true;
}

// Shared by a countdown that ran out and one switched off; it leaves the play counter and
// TouchMove::end as they are.
void TimerManager::timeOutActions() {
  game().hide(TimerOBJl);
  game().store().setInt(scoreKey_, Score);
  game().show(finPanel);
}

}  // namespace fb
