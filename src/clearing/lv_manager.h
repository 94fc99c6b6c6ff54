#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/store/progress_store.h"

namespace fb {

// Runs one timed clearing level: the opening, the countdown on fixed steps, the end by time or by
// the last virus, and after it the closing, the stars, the coins, the best time and the EXP.
//
// The end is not latched: once the level is over, every frame starts another `closing` and
// another star sequence and writes the same results again. Each copy only repeats what the
// earliest one of its kind showed, so the player sees one closing; the copies are cheap.
class LVmanager : public ComponentOf<LVmanager> {
 public:
  static const ComponentType& describe();

  // Shared with the level's virus, coin and pickup components; they outlive the scene.
  static inline float TheVirus = 0.0f;      // viruses still to clear
  static inline std::int32_t CoinFind = 0;  // coins picked up in this play
  static inline bool GetCoinanim = false;   // asks for the coin pick-up effect
  static inline bool MultyplyEXP = false;   // doubles this play's EXP

  void start() override;
  void update() override;
  void fixedUpdate() override;

  void TimeSaveON();
  void GetDobel();
  void CloseNOTIv();

  ObjectRef CamOP;
  ObjectRef Player;
  float AllVirus = 30.0f;
  float Risult = 0.0f;
  float Timer = 50.0f;  // scaled seconds left
  ObjectRef TimerTextUI;
  bool StartNow = false;
  ObjectRef PanelScore;
  ObjectRef Percent;
  float PercentCount = 0.0f;
  ObjectRef PercentBar;
  ObjectRef MusicOp;
  ObjectRef MusicSlose;
  float TPanelOn = 4.0f;
  ObjectRef CrosF;
  ObjectRef Star1;
  ObjectRef Star2;
  ObjectRef Star3;
  ObjectRef BtnBack;
  std::string NamaStarSave = "StarSaveLv";
  std::int32_t StarNOw = 0;
  std::int32_t StarSave = 0;
  ObjectRef pRFECT;
  bool StopCount = false;
  std::string TimeSave = "TimeLv";
  float TimeOldSave = 0.0f;
  ObjectRef ThevUi;
  std::int32_t GetExp = 0;
  ObjectRef GetExpUi;
  std::int32_t GetCoin = 0;
  ObjectRef GetCoinUi;
  float MinTimer = 0.0f;  // carried for the scenes; no step reads it
  float MidTimer = 0.0f;
  float HighTimer = 0.0f;
  ObjectRef CoinFindUI;
  ObjectRef GetCoinAnim;
  ObjectRef OrilEXPUI;
  ObjectRef DobelEXPUI;
  ObjectRef DobelEXPNOTIV;
  std::int32_t EXPGetDobel = 0;

  static constexpr float kEndTimeScale = 0.2f;

 private:
  enum class EndCause { Timer, LastVirus };
  void endLevel(EndCause cause);
  void chooseBand(EndCause cause);
  void award(std::int32_t exp, const char* text);
  void showLabels();
  void bankAward();

  Sequence Opening();
  Sequence closing();
  Sequence ST0();
  Sequence ST1();
  Sequence ST2();
  Sequence ST3();
  Sequence BackBTNN();
  Sequence CoinFX();

  StoreKey starKey_, timeKey_, expKey_, coinAwardKey_, coinKey_;
  bool awardBanked_ = false;  // this play's coin award is in the balance
};

}  // namespace fb
