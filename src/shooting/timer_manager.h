#pragma once

#include <cstdint>
#include <string>

#include "platform/core/asset_ref.h"
#include "platform/core/component.h"
#include "platform/store/progress_store.h"

namespace fb {

// Runs one shooting level: the countdown on fixed steps, the end by time or by count, and every
// frame the labels, the rating and what the level has earned in saved progress.
class TimerManager : public ComponentOf<TimerManager> {
 public:
  static const ComponentType& describe();

  // Level counters, shared with the launchers and frisbees; they outlive the scene.
  static inline bool OnCount = true;
  static inline float Allfresbe = 0.0f;  // still to launch
  static inline float Minfresbe = 0.0f;  // not yet broken
  static inline float HitCount = 0.0f;   // broken in this level
  static inline std::int32_t Score = 0;  // running score of every level played to its end

  void start() override;
  void update() override;
  void fixedUpdate() override;

  float timerGAME = 30.0f;
  std::int32_t timerGAMEint = 0;
  ObjectRef TimerUI;
  ObjectRef finPanel;
  float SetALLfresbe = 10.0f;
  ObjectRef CounHitUI;
  ObjectRef FinCounHitUI;
  ObjectRef AllFresbeUI;
  ObjectRef TimerOBJl;
  ObjectRef ScoreUI;
  float Percent = 0.0f;
  ObjectRef StarGET;
  PictureRef Star0;
  PictureRef Star1;
  PictureRef Star2;
  PictureRef Star3;
  std::int32_t StarGETNom = 0;
  float result = 0.0f;
  std::string NamaStarLV = "StarLv";
  ObjectRef PujianUI;
  ObjectRef GetCoinUI;
  std::int32_t GetCoin = 0;
  std::int32_t SaveCoin = 0;
  std::int32_t PlayON = 0;

 private:
  struct Band {
    const char* word;
    const PictureRef TimerManager::*picture;
    std::int32_t coins;
    std::int32_t stars;
  };
  const Band* bandFor(float percent) const;
  void showLabels();
  void rate();
  void award(const Band& band);
  void countDown();
  void checkAllHit();
  void timeOutActions();

  StoreKey coinKey_, scoreKey_, playonKey_, bonusKey_, starKey_;
  bool playCounted_ = false;  // this level's all-hit end raised the play counter
};

}  // namespace fb
