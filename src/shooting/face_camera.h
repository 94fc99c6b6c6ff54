#pragma once

#include "platform/core/component.h"

namespace fb {

// Keeps its object facing the way the main camera faces.
class FaceCamera : public ComponentOf<FaceCamera> {
 public:
  static const ComponentType& describe();
  void start() override;
  void update() override;

  ObjectRef m_Camera;
};

}  // namespace fb
