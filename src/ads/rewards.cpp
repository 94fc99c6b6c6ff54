#include "ads/rewards.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& Rewards::describe() {
  static const ComponentType type = ComponentTypeBuilder<Rewards>("Rewards")
                                        .field("RewardsOBJ", &Rewards::RewardsOBJ)
                                        .classVariable("RewardsON", &Rewards::RewardsON)
                                        .build();
  return type;
}

// An unclaimed reward does not come back in a later scene.
void Rewards::start() {
  RewardsON = false;
}

void Rewards::update() {
  game().setActive(RewardsOBJ, RewardsON);
}

}  // namespace fb
