#pragma once

#include <string>

#include "platform/core/component.h"

namespace fb {

// The loading scene: turns the remembered level number into its scene and opens it 3 s later.
class Loading : public ComponentOf<Loading> {
 public:
  static const ComponentType& describe();

  void start() override;

  std::string NameLv;  // fallback when "NoLv" holds no level number

 private:
  Sequence CanTrowon();
};

}  // namespace fb
