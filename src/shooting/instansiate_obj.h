#pragma once

#include "platform/core/component.h"

namespace fb {

// Makes one copy of a template at its own x and y, at z 0, when it starts.
class InstansiateOBJ : public ComponentOf<InstansiateOBJ> {
 public:
  static const ComponentType& describe();
  void start() override;

  TemplateRef Point;  // the template copied
};

}  // namespace fb
