#pragma once

#include <array>
#include <cstdint>

#include "platform/core/asset_ref.h"
#include "platform/core/component.h"

namespace fb {

// The gun panel: follows the chosen gun and the owned guns in saved progress every frame.
class GUNmanager : public ComponentOf<GUNmanager> {
 public:
  static const ComponentType& describe();

  // The seconds figure shown for a chosen gun of 0..8 (0 shows gun 1); nothing for others.
  static const float* secondsOf(int gunsLv);

  void start() override;
  void update() override;

  std::int32_t NoGUN = 0;
  ObjectRef GUNLvUI;
  std::int32_t GUNLv = 0;
  ObjectRef UNSecUI;
  float GUNSec = 0.0f;
  ObjectRef Gun;
  std::array<TextureRef, 8> GunTexture{};  // Gun1 .. Gun8
  std::array<ObjectRef, 8> GunJipe{};      // GunJipe1 .. GunJipe8
  std::array<ObjectRef, 7> BtnGun{};       // BtnGun2 .. BtnGun8
  std::array<ObjectRef, 7> NEW{};          // NEW2 .. NEW8

 private:
  void followOwnership();
  void showChosenGun();
};

}  // namespace fb
