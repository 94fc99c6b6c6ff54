#include "platform/store/writer_values.h"

namespace fb {

void WriterValues::remember(std::span<const StoreEntry> stored) {
  for (const StoreEntry& entry : stored) {
    place(entry);
  }
}

void WriterValues::absorb(std::span<const StoreEntry> changed) {
  for (const StoreEntry& entry : changed) {
    place(entry);
    if (unsaved_[entry.index] == 0) {
      unsaved_[entry.index] = 1;
      unsavedIndices_.push_back(entry.index);
    }
  }
}

void WriterValues::collect(bool everything, std::vector<StoreEntry>& out) const {
  if (!everything) {
    for (const std::uint32_t index : unsavedIndices_) {
      out.push_back(latest_[index]);
    }
    return;
  }
  for (const StoreEntry& entry : latest_) {
    if (entry.type != StoredValue::Type::Unset) {
      out.push_back(entry);
    }
  }
}

void WriterValues::markSaved() {
  for (const std::uint32_t index : unsavedIndices_) {
    unsaved_[index] = 0;
  }
  unsavedIndices_.clear();
}

void WriterValues::place(const StoreEntry& entry) {
  if (entry.index >= latest_.size()) {
    latest_.resize(entry.index + 1);
    unsaved_.resize(entry.index + 1, 0);
  }
  latest_[entry.index] = entry;
}

}  // namespace fb
