#pragma once

#include <array>

#include "platform/core/component.h"

namespace fb {

// The select screen of the clearing levels: opens levels 2 to 12 by their saved unlock flags.
class LvSelect : public ComponentOf<LvSelect> {
 public:
  static const ComponentType& describe();

  void start() override;

  void lV1();
  void lV2();
  void lV3();
  void lV4();
  void lV5();
  void lV6();
  void lV7();
  void lV8();
  void lV9();
  void lV10();
  void lV11();
  void lV12();
  void KeMenu();

  // BtnLv1 .. BtnLv12; the first is left as the scene sets it.
  std::array<ObjectRef, 12> BtnLv{};
};

}  // namespace fb
