#include "shooting/delay_on.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& DelayON::describe() {
  static const ComponentType type = ComponentTypeBuilder<DelayON>("DelayON")
                                        .field("OBJtoOnn", &DelayON::OBJtoOnn)
                                        .field("TimeOn", &DelayON::TimeOn)
                                        .field("disable", &DelayON::disable)
                                        .build();
  return type;
}

void DelayON::start() {
  startSequence(ObjONdone());
}

// What to do is read when the wait begins; later changes to the fields do not count.
Sequence DelayON::ObjONdone() {
  const bool hideIt = disable;
  co_await wait(TimeOn);
  game().setActive(OBJtoOnn, !hideIt);
}

}  // namespace fb
