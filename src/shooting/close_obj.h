#pragma once

#include "platform/core/component.h"

namespace fb {

// A button action that hides (or shows) an object.
class CloseObj : public ComponentOf<CloseObj> {
 public:
  static const ComponentType& describe();
  void OnClose();

  ObjectRef ClodeOBj;
  bool onClose = true;
};

}  // namespace fb
