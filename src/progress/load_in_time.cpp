/*
 * start() launches a single timed sequence that ends in a scene change. Time is read as the wait
 * begins, but NamaLevel only after it, so a name changed meanwhile still counts.
 */
#include "progress/load_in_time.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& LoadInTime::describe() {
  static const ComponentType type = ComponentTypeBuilder<LoadInTime>("LoadInTime")
                                        .field("NamaLevel", &LoadInTime::NamaLevel)
                                        .field("Time", &LoadInTime::Time)
                                        .build();
  return type;
}

void LoadInTime::start() {
  startSequence(Tunggu());
}

Sequence LoadInTime::Tunggu() {
  co_await wait(static_cast<double>(Time));
  game().loadScene(NamaLevel);
}

}  // namespace fb
