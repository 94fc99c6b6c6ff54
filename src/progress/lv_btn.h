#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace fb {

// A level button of the main menu: remembers the chosen shooting level and opens the loading scene.
class LvBTN : public ComponentOf<LvBTN> {
 public:
  static const ComponentType& describe();

  void GO();

  std::int32_t NoLv = 1;
};

}  // namespace fb
