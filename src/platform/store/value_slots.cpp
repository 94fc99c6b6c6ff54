#include "platform/store/value_slots.h"

namespace fb {

void ValueSlots::addSlot() {
  slots_.emplace_back();
  changed_.reserve(slots_.capacity());
}

void ValueSlots::load(std::uint32_t index, const StoredValue& value) {
  Slot& slot = slots_[index];
  slot.type = value.type;
  slot.intValue = value.type == StoredValue::Type::Int ? value.intValue : 0;
  slot.floatValue = value.type == StoredValue::Type::Float ? value.floatValue : 0.0f;
}

StoreEntry ValueSlots::entry(std::uint32_t index, std::string_view name) const {
  const Slot& slot = slots_[index];
  return StoreEntry{index, slot.type, slot.intValue, slot.floatValue, name};
}

void ValueSlots::takeChanges(const KeyTable& keys, std::vector<StoreEntry>& out) {
  for (const std::uint32_t index : changed_) {
    slots_[index].changed = false;
    out.push_back(entry(index, keys.name(index)));
  }
  changed_.clear();
}

void ValueSlots::forgetChanges() {
  for (const std::uint32_t index : changed_) {
    slots_[index].changed = false;
  }
  changed_.clear();
}

}  // namespace fb
