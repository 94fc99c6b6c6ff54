#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"

namespace fb {

// Opens a scene a whole number of scaled seconds after its own scene starts.
class LoadInTime : public ComponentOf<LoadInTime> {
 public:
  static const ComponentType& describe();

  void start() override;

  std::string NamaLevel = "Menu";
  std::int32_t Time = 3;

 private:
  Sequence Tunggu();
};

}  // namespace fb
