#pragma once

#include <array>
#include <cstdint>

#include "platform/core/asset_ref.h"
#include "platform/core/component.h"
#include "platform/store/progress_store.h"

namespace fb {

// The main menu: lays out stars, level buttons, the chosen gun and the roulette offer when the
// menu opens; every frame shows the balance, grants trophies and follows the reward flag.
class MANAGER : public ComponentOf<MANAGER> {
 public:
  static const ComponentType& describe();

  // The menu's own reward flag: its reward panel shows while it is up, and while claimed coins
  // are on their way. A watched video's reward is Rewards::RewardsON; nothing raises this one.
  static inline bool RewardsON = false;

  static constexpr std::int32_t kRewardCoins = 100;

  void start() override;
  void update() override;
  void RewardsCoins();

  // Which of the buttons of levels 2..20 a star total enables, or nothing below 2 stars.
  static int highestOpenLevel(std::int32_t allStar);

  std::int32_t Coin = 0;
  ObjectRef CoinUI;
  std::int32_t AllStar = 0;
  std::array<ObjectRef, 20> STAR{};  // STAR1 .. STAR20
  PictureRef str0;
  PictureRef str1;
  PictureRef str2;
  PictureRef str3;
  ObjectRef StarUI;
  ObjectRef UIGun;
  std::array<PictureRef, 8> GUN{};  // GUN1 .. GUN8
  ObjectRef GUNlvUI;
  std::array<ObjectRef, 19> Btn{};  // Btn2 .. Btn20
  ObjectRef RewardsPanel;
  ObjectRef RWtext1;
  ObjectRef RWtext2;
  ObjectRef BONUS;

 private:
  void unlockLevels();
  void showStarPictures();
  void showChosenGun();
  void grantTrophies();

  Sequence REWARDfx();

  bool paymentPending_ = false;
  StoreKey coinKey_;
  std::array<StoreKey, 3> trophyKeys_{};
};

}  // namespace fb
