#include "platform/sequence/wake_queue.h"

namespace fb::detail {

void WakeQueue::push(const WakeEntry& entry) {
  entries_.push_back(entry);
  siftUp(entries_.size() - 1, entry);
}

// The hole left at the top sinks to a leaf along the earliest children, and the last entry
// rises from there. The last entry nearly always belongs near the bottom, so this costs about
// one comparison per level instead of two for a plain sift down.
void WakeQueue::pop() noexcept {
  WakeEntry last = entries_.back();
  entries_.pop_back();
  const std::size_t count = entries_.size();
  if (count == 0) {
    return;
  }
  std::size_t hole = 0;
  for (std::size_t first = 1; first < count; first = hole * kArity + 1) {
    std::size_t child = earliestChild(first);
    entries_[hole] = entries_[child];
    hole = child;
  }
  siftUp(hole, last);
}

// The earliest of the children that start at `first` (at least one exists).
std::size_t WakeQueue::earliestChild(std::size_t first) const noexcept {
  const std::size_t count = entries_.size();
  if (first + kArity <= count) {
    std::size_t a = wakesBefore(entries_[first + 1], entries_[first]) ? first + 1 : first;
    std::size_t b = wakesBefore(entries_[first + 3], entries_[first + 2]) ? first + 3 : first + 2;
    return wakesBefore(entries_[b], entries_[a]) ? b : a;
  }
  std::size_t best = first;
  for (std::size_t child = first + 1; child < count; ++child) {
    best = wakesBefore(entries_[child], entries_[best]) ? child : best;
  }
  return best;
}

void WakeQueue::siftUp(std::size_t hole, const WakeEntry& entry) noexcept {
  while (hole > 0) {
    std::size_t parent = (hole - 1) / kArity;
    if (!wakesBefore(entry, entries_[parent])) {
      break;
    }
    entries_[hole] = entries_[parent];
    hole = parent;
  }
  entries_[hole] = entry;
}

void WakeQueue::siftDown(std::size_t hole, const WakeEntry& entry) noexcept {
  const std::size_t count = entries_.size();
  for (std::size_t first = hole * kArity + 1; first < count; first = hole * kArity + 1) {
    std::size_t child = earliestChild(first);
    if (!wakesBefore(entries_[child], entry)) {
      break;
    }
    entries_[hole] = entries_[child];
    hole = child;
  }
  entries_[hole] = entry;
}

void WakeQueue::rebuild() noexcept {
  if (entries_.size() < 2) {
    return;
  }
  for (std::size_t node = (entries_.size() - 2) / kArity + 1; node-- > 0;) {
    WakeEntry entry = entries_[node];
    siftDown(node, entry);
  }
}

}  // namespace fb::detail
