#include "platform/core/component.h"

#include "platform/core/engine.h"

namespace fb {

GameObject& Component::object() const {
  return *engine_->world().get(owner_);
}

void Component::startSequence(Sequence sequence) {
  engine_->sequences().start(sequences_, std::move(sequence));
}

}  // namespace fb
