#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/asset_ref.h"
#include "platform/core/component.h"

namespace fb {

// The gun shop: a tapped gun opens the buy panel with its model, price and ratings; buying takes
// the price from the balance and marks the gun as owned.
class gunSHOP : public ComponentOf<gunSHOP> {
 public:
  static const ComponentType& describe();

  struct Offer {
    std::int32_t price;
    float speed;
    float focus;
  };
  // Guns 2..8; nothing for any other number (gun 1 is never sold).
  static const Offer* offer(int gun);

  void start() override;
  void update() override;

  void SelectGUN2();
  void SelectGUN3();
  void SelectGUN4();
  void SelectGUN5();
  void SelectGUN6();
  void SelectGUN7();
  void SelectGUN8();
  void BUY();
  void CLOSEBUY();
  // A tester's shortcut: the balance becomes 100000. No shipped button is bound to it.
  void Add100000();

  std::int32_t GunSelect = 0;
  std::int32_t Price = 0;
  float Speed = 0.0f;
  float Focus = 0.0f;
  ObjectRef BuyPanel;
  ObjectRef PriceUI;
  ObjectRef SpeedUI;
  ObjectRef FocusUI;
  ObjectRef LvUI;
  ObjectRef GunCam;
  ObjectRef BTNbuy;
  std::int32_t Coin = 0;
  ObjectRef COINUI;
  ObjectRef StarUI;
  std::int32_t AllStar = 0;
  std::int32_t TotalPrice = 0;
  std::array<ObjectRef, 7> OWNED{};  // OWNED2 .. OWNED8
  ObjectRef OWNEDBUY;
  ObjectRef Gun;
  std::array<TextureRef, 8> GunTexture{};  // Gun1 .. Gun8
  ObjectRef BuyDONE;
  std::string GunsPref = "GUNSno2";

 private:
  void selectGun(int gun);
  void showOwnedMarkers();
  void applySelection();
  bool owned(int gun);
  bool canBuy();

  Sequence BUYDone();
};

}  // namespace fb
