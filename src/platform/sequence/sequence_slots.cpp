#include "platform/sequence/sequence_slots.h"

#include <cassert>

namespace fb::detail {

std::uint32_t SequenceSlots::acquire(SequencePromise& promise) {
  if (free_.empty()) {
    assert(slots_.size() < UINT32_MAX && "more than 4 billion sequences alive: some owner never ends them");
    slots_.push_back(Slot{&promise, kNoWait});
    if (free_.capacity() < slots_.capacity()) {
      free_.reserve(slots_.capacity());
    }
    return static_cast<std::uint32_t>(slots_.size() - 1);
  }
  std::uint32_t slot = free_.back();
  free_.pop_back();
  slots_[slot] = Slot{&promise, kNoWait};
  return slot;
}

void SequenceSlots::release(std::uint32_t slot) noexcept {
  slots_[slot] = Slot{nullptr, kNoWait};
  // Capacity for every slot was reserved when it was first handed out, so this cannot throw.
  free_.push_back(slot);
}

}  // namespace fb::detail
