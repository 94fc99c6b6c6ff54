#pragma once

#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

#include "platform/store/key_table.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_entry.h"

namespace fb {

// The in-memory values by key index and which of them changed since the last hand-over. Reads and
// writes are plain array operations; recording a change never allocates.
class ValueSlots {
 public:
  void addSlot();
  std::size_t size() const { return slots_.size(); }

  std::int32_t getInt(std::uint32_t index) const noexcept {
    if (!isValid(index)) {
      return 0;
    }
    const Slot& slot = slots_[index];
    return slot.type == StoredValue::Type::Int ? slot.intValue : 0;
  }

  float getFloat(std::uint32_t index) const noexcept {
    if (!isValid(index)) {
      return 0.0f;
    }
    const Slot& slot = slots_[index];
    return slot.type == StoredValue::Type::Float ? slot.floatValue : 0.0f;
  }

  // Writing the value a key already holds is not a change: "Coin" is written every frame.
  void setInt(std::uint32_t index, std::int32_t value) noexcept {
    if (!isValid(index)) {
      return;
    }
    Slot& slot = slots_[index];
    if (slot.type == StoredValue::Type::Int && slot.intValue == value) {
      return;
    }
    slot.type = StoredValue::Type::Int;
    slot.intValue = value;
    slot.floatValue = 0.0f;
    markChanged(index);
  }

  // Floats compare by bits, so NaN rewritten is no change and -0 over +0 is one.
  void setFloat(std::uint32_t index, float value) noexcept {
    if (!isValid(index)) {
      return;
    }
    Slot& slot = slots_[index];
    if (slot.type == StoredValue::Type::Float &&
        std::bit_cast<std::uint32_t>(slot.floatValue) == std::bit_cast<std::uint32_t>(value)) {
      return;
    }
    slot.type = StoredValue::Type::Float;
    slot.intValue = 0;
    slot.floatValue = value;
    markChanged(index);
  }

  // A value read from the file: already stored, so not a change.
  void load(std::uint32_t index, const StoredValue& value);

  StoredValue::Type type(std::uint32_t index) const { return slots_[index].type; }
  StoreEntry entry(std::uint32_t index, std::string_view name) const;

  bool hasChanges() const { return !changed_.empty(); }

  // Appends every changed value to out and starts a new set of changes.
  void takeChanges(const KeyTable& keys, std::vector<StoreEntry>& out);
  void forgetChanges();

 private:
  struct Slot {
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    StoredValue::Type type = StoredValue::Type::Unset;
    bool changed = false;
  };

  bool isValid(std::uint32_t index) const noexcept {
    assert(index < slots_.size() &&
           "StoreKey from another ProgressStore: resolve keys with this store's key()");
    return index < slots_.size();
  }

  void markChanged(std::uint32_t index) noexcept {
    Slot& slot = slots_[index];
    if (!slot.changed) {
      slot.changed = true;
      changed_.push_back(index);  // capacity reserved in addSlot: never allocates
    }
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> changed_;
};

}  // namespace fb
