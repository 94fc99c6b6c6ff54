#pragma once

#include <array>

#include "platform/core/component.h"

namespace fb {

// The trophy screen: one button per trophy, enabled once it is won; a press shows that trophy.
class Thropy : public ComponentOf<Thropy> {
 public:
  static const ComponentType& describe();

  void start() override;
  void Trophy1ON();
  void Trophy2ON();
  void Trophy3ON();

  std::array<ObjectRef, 3> TrophyBTN{};  // TrophyBTN1 .. TrophyBTN3
  std::array<ObjectRef, 3> Trophy{};     // Trophy1 .. Trophy3
  ObjectRef NamaTrophy;

 private:
  void showTrophy(int trophy);
};

}  // namespace fb
