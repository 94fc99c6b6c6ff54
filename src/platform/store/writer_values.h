#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/store/store_entry.h"

namespace fb {

// The writer's own copy of every value, by key index, and which of them the file does not hold
// yet. Holding them all lets a file that vanished be written again in full.
class WriterValues {
 public:
  // Values the file already holds (loaded at start-up).
  void remember(std::span<const StoreEntry> stored);
  // Values handed over by the game; a later entry for a key replaces an earlier one.
  void absorb(std::span<const StoreEntry> changed);

  bool hasUnsaved() const { return !unsavedIndices_.empty(); }
  std::size_t unsavedCount() const { return unsavedIndices_.size(); }

  // Appends what a write must carry: the unsaved values, or every known value for a new file.
  void collect(bool everything, std::vector<StoreEntry>& out) const;
  void markSaved();

 private:
  void place(const StoreEntry& entry);

  std::vector<StoreEntry> latest_;  // Unset where a key was never written
  std::vector<std::uint8_t> unsaved_;
  std::vector<std::uint32_t> unsavedIndices_;
};

}  // namespace fb
