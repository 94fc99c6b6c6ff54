#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"

namespace fb {

// A gun choice button: saves its gun as the chosen one and retires its new-gun badge for good.
class GunSelect : public ComponentOf<GunSelect> {
 public:
  static const ComponentType& describe();

  void update() override;
  void SelectON();

  std::int32_t NoGun = 0;
  std::string GunNEW = "New";
  ObjectRef NewObj;
};

}  // namespace fb
