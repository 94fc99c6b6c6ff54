#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/store/typed_value.h"

namespace fb {

// Values by key index and which of them changed since the changes were last forgotten. The game
// thread keeps one (changed: not yet handed to the writer), the writer another (changed: not yet
// in the file). Reads and writes are plain array operations; recording a change never allocates.
class ValueSlots {
 public:
  void addSlot();
  // Adds slots until index is valid.
  void reach(std::uint32_t index);
  std::size_t size() const { return slots_.size(); }

  std::int32_t getInt(std::uint32_t index) const noexcept {
    return isValid(index) ? slots_[index].value.asInt() : 0;
  }
  float getFloat(std::uint32_t index) const noexcept {
    return isValid(index) ? slots_[index].value.asFloat() : 0.0f;
  }
  void setInt(std::uint32_t index, std::int32_t value) noexcept { set(index, TypedValue::ofInt(value)); }
  void setFloat(std::uint32_t index, float value) noexcept { set(index, TypedValue::ofFloat(value)); }

  // Writing the value a key already holds is not a change: "Coin" is written every frame.
  void set(std::uint32_t index, const TypedValue& value) noexcept {
    if (isValid(index) && !slots_[index].value.sameAs(value)) {
      replace(index, value);
    }
  }

  // A change whatever the slot held: the writer takes every value handed over as one to save.
  void replace(std::uint32_t index, const TypedValue& value) noexcept {
    if (!isValid(index)) {
      return;
    }
    Slot& slot = slots_[index];
    slot.value = value;
    if (!slot.changed) {
      slot.changed = true;
      changed_.push_back(index);  // capacity reserved in addSlot: never allocates
    }
  }

  // A value already stored, so not a change.
  void load(std::uint32_t index, const TypedValue& value) { slots_[index].value = value; }

  const TypedValue& value(std::uint32_t index) const { return slots_[index].value; }

  bool hasChanges() const { return !changed_.empty(); }
  // The changed indices, each once, in the order of their first change.
  std::span<const std::uint32_t> changes() const { return changed_; }
  void forgetChanges();

 private:
  struct Slot {
    TypedValue value;
    bool changed = false;
  };

  bool isValid(std::uint32_t index) const noexcept {
    assert(index < slots_.size() &&
           "StoreKey from another ProgressStore: resolve keys with this store's key()");
    return index < slots_.size();
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> changed_;
};

}  // namespace fb
