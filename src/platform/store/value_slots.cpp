/*
 * Grows the slot array and clears the change marks.
 */
#include "platform/store/value_slots.h"

namespace fb {

void ValueSlots::addSlot() {
  slots_.emplace_back();
  // replace() lists an index at most once until changes are forgotten, so room for every slot is
  // enough.
  changed_.reserve(slots_.capacity());
}

void ValueSlots::reach(std::uint32_t index) {
  while (slots_.size() <= index) {
    addSlot();
  }
}

void ValueSlots::forgetChanges() {
  for (const std::uint32_t index : changed_) {
    slots_[index].changed = false;
  }
  changed_.clear();
}

}  // namespace fb
