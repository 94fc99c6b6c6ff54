#pragma once

#include "platform/core/component.h"

namespace fb {

// Shows (or hides) an object a number of scaled seconds after it starts.
class DelayON : public ComponentOf<DelayON> {
 public:
  static const ComponentType& describe();
  void start() override;

  ObjectRef OBJtoOnn;
  float TimeOn = 3.0f;
  bool disable = false;

 private:
  Sequence ObjONdone();
};

}  // namespace fb
