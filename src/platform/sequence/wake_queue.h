#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fb::detail {

// Maps scaled seconds (not NaN) onto unsigned integers of the same order, so that wake times
// compare as integers; -0 and +0 both map to the key of +0.
inline std::uint64_t wakeKey(double seconds) noexcept {
  constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(seconds + 0.0);
  return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

inline double wakeSeconds(std::uint64_t key) noexcept {
  constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  return std::bit_cast<double>((key & kSign) != 0 ? key & ~kSign : ~key);
}

// One wait of one sequence: it is over once the scheduler's time reaches wakeSeconds(key) (the
// wake time minus the rounding tolerance). `ticket` numbers the waits in the order they began
// and breaks ties; `slot` names the sequence in the scheduler's slot table.
struct WakeEntry {
  std::uint64_t key;
  std::uint64_t ticket;
  std::uint32_t slot;
};

// True if `a` is to resume before `b`. Written without short-circuits so that it compiles to
// flag arithmetic: heap order is data-dependent, and mispredicted branches would dominate.
inline bool wakesBefore(const WakeEntry& a, const WakeEntry& b) noexcept {
  return (a.key < b.key) | ((a.key == b.key) & (a.ticket < b.ticket));
}

// Min-heap of waits, earliest first. Four children per node: half the depth of a binary heap,
// and the children sit next to each other in memory, so a pop touches fewer cache lines.
class WakeQueue {
 public:
  bool empty() const noexcept { return entries_.empty(); }
  std::size_t size() const noexcept { return entries_.size(); }
  // Only when not empty.
  const WakeEntry& top() const noexcept { return entries_.front(); }

  void push(const WakeEntry& entry);
  void pop() noexcept;

  // Drops every entry for which `stale(entry)` holds and restores the heap order; O(size).
  template <typename Stale>
  void removeIf(Stale stale) {
    std::erase_if(entries_, stale);
    rebuild();
  }

 private:
  static constexpr std::size_t kArity = 4;
  std::size_t earliestChild(std::size_t first) const noexcept;
  void siftUp(std::size_t hole, const WakeEntry& entry) noexcept;
  void siftDown(std::size_t hole, const WakeEntry& entry) noexcept;
  void rebuild() noexcept;
  std::vector<WakeEntry> entries_;
};

}  // namespace fb::detail
