#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/store/store_entry.h"
#include "platform/store/value_slots.h"

namespace fb {

// The writer's own copy of every value, by key index, and which of them the file does not hold
// yet. Holding them all lets a file that vanished be written again in full.
class WriterValues {
 public:
  // Values the file already holds (loaded at start-up).
  void remember(std::span<const StoreEntry> stored);
  // Values handed over by the game; a later entry for a key replaces an earlier one.
  void absorb(std::span<const StoreEntry> changed);

  bool hasUnsaved() const { return slots_.hasChanges(); }
  std::size_t unsavedCount() const { return slots_.changes().size(); }

  // Appends what a write must carry: the unsaved values, or every known value for a new file.
  void collect(bool everything, std::vector<StoreEntry>& out) const;
  void markSaved() { slots_.forgetChanges(); }

 private:
  void name(const StoreEntry& entry);

  ValueSlots slots_;  // changed: not in the file yet
  std::vector<std::string_view> names_;
};

}  // namespace fb
