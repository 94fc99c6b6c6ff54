/*
 * start() schedules the removal once and keeps no timer of its own. TimeDes is read at that
 * moment, so changing it later does not move the removal.
 */
#include "shooting/destroy_in_time.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& DestroyInTime::describe() {
  static const ComponentType type = ComponentTypeBuilder<DestroyInTime>("DestroyInTime")
                                        .field("TimeDes", &DestroyInTime::TimeDes)
                                        .field("HitFx", &DestroyInTime::HitFx)
                                        .build();
  return type;
}

void DestroyInTime::start() {
  game().destroyAfter(HitFx, static_cast<double>(TimeDes));
}

}  // namespace fb
