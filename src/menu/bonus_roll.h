#pragma once

#include <array>
#include <cstdint>

#include "platform/core/asset_ref.h"
#include "platform/core/component.h"

namespace fb {

// The bonus roulette owed after an "EXCELLENT" level: a picture spins through the prizes until
// the stop button; a draw of 1..9 then picks the prize, which is paid into the balance.
class BonusROll : public ComponentOf<BonusROll> {
 public:
  static const ComponentType& describe();

  static constexpr float kSpinSteps = 55.0f;  // picture steps per scaled second

  // The prize in coins of a draw of 1..9; 0 for any other number.
  static std::int32_t prizeOf(int draw);

  void start() override;
  void update() override;
  void STOP();

  float NoROLL = 0.0f;
  std::int32_t NoROLLINT = 0;
  ObjectRef Coins;
  ObjectRef CoinsANIM;
  std::array<PictureRef, 5> CoinsPicture{};  // Coins1 .. Coins5
  std::int32_t BonusCOIN = 0;
  bool STOPON = false;
  ObjectRef BtnStop;
  ObjectRef BONUSpanel;
  ObjectRef Kacing;
  std::int32_t CoinsInt = 0;

 private:
  const PictureRef* pictureOf(int draw) const;

  Sequence CoinADD();
};

}  // namespace fb
