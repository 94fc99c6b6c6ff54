/*
 * Keeps names beside the slots by key index, so a save can be built from the changes alone or from
 * all values set. Both ways in call name() first, because it makes the index valid before the slot
 * is written.
 */
#include "platform/store/writer_values.h"

namespace fb {

void WriterValues::remember(std::span<const StoreEntry> stored) {
  for (const StoreEntry& entry : stored) {
    name(entry);
    slots_.load(entry.index, entry.value);
  }
}

void WriterValues::absorb(std::span<const StoreEntry> changed) {
  for (const StoreEntry& entry : changed) {
    name(entry);
    slots_.replace(entry.index, entry.value);
  }
}

void WriterValues::collect(bool everything, std::vector<StoreEntry>& out) const {
  if (!everything) {
    for (const std::uint32_t index : slots_.changes()) {
      out.push_back({index, names_[index], slots_.value(index)});
    }
    return;
  }
  for (std::uint32_t index = 0; index < slots_.size(); ++index) {
    if (slots_.value(index).type != TypedValue::Type::Unset) {
      out.push_back({index, names_[index], slots_.value(index)});
    }
  }
}

void WriterValues::name(const StoreEntry& entry) {
  slots_.reach(entry.index);
  // Entries may come in any order: index 5 arriving first makes six names, the others empty until
  // their own entries come.
  if (names_.size() <= entry.index) {
    names_.resize(entry.index + 1);
  }
  names_[entry.index] = entry.name;
}

}  // namespace fb
