#pragma once

#include <array>

#include "platform/core/component.h"

namespace fb {

// Announces each trophy won since the last announcement with a notice for 4 seconds.
class tROPHYuNLOCK : public ComponentOf<tROPHYuNLOCK> {
 public:
  static const ComponentType& describe();

  static constexpr double kNoticeSeconds = 4.0;

  void start() override;

  std::array<ObjectRef, 3> NotivT{};  // NotivT1 .. NotivT3

 private:
  Sequence NotivT1Off();
  Sequence NotivT2Off();
  Sequence NotivT3Off();
  Sequence closeNotice(int trophy);
};

}  // namespace fb
