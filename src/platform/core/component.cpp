/*
 * Looks the owner up by id on each call, so object() requires that it still exists in the world.
 */
#include "platform/core/component.h"

#include "platform/core/game.h"
#include "platform/core/world.h"

namespace fb {

GameObject& Component::object() const {
  return *world_->get(owner_);
}

void Component::startSequence(Sequence sequence) {
  game_->sequences().start(sequences_, std::move(sequence));
}

}  // namespace fb
