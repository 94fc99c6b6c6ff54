#pragma once

#include "platform/core/component.h"

namespace fb {

// Reveals the parts of the result panel one per second, from the first time the panel shows.
class ScoreShow : public ComponentOf<ScoreShow> {
 public:
  static const ComponentType& describe();

  void start() override;

  ObjectRef GetFrezz;
  ObjectRef GetCoin;
  ObjectRef GetStar;
  ObjectRef GetPujian;
  ObjectRef BackBTN;

 private:
  Sequence ShowSCORE();
};

}  // namespace fb
