#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sequence/wake_queue.h"

namespace fb::detail {

struct SequencePromise;

// The scheduler's table of live sequences. A slot remembers which wait of its sequence is the
// current one, so a queued entry left behind by a cancelled sequence (or by the sequence that
// held the slot before) is recognised without touching its freed frame.
class SequenceSlots {
 public:
  static constexpr std::uint64_t kNoWait = 0;

  std::uint32_t acquire(SequencePromise& promise);
  void release(std::uint32_t slot) noexcept;

  void setCurrentWait(std::uint32_t slot, std::uint64_t ticket) noexcept { slots_[slot].ticket = ticket; }
  bool isCurrent(const WakeEntry& entry) const noexcept { return slots_[entry.slot].ticket == entry.ticket; }
  // The sequence that is waiting on `entry`, or null if the entry is stale.
  SequencePromise* waiter(const WakeEntry& entry) const noexcept {
    const Slot& slot = slots_[entry.slot];
    return slot.ticket == entry.ticket ? slot.promise : nullptr;
  }

  void prefetchSlot(std::uint32_t slot) const noexcept { __builtin_prefetch(&slots_[slot]); }
  // The start of the coroutine frame (its resume address) and the promise that follows it.
  void prefetchSequence(std::uint32_t slot) const noexcept {
    const char* promise = reinterpret_cast<const char*>(slots_[slot].promise);
    if (promise != nullptr) {
      __builtin_prefetch(promise - 16);
      __builtin_prefetch(promise + 48);
    }
  }

  // Slot numbers run from 0 to capacity() - 1; a free one holds no promise.
  std::size_t capacity() const noexcept { return slots_.size(); }
  SequencePromise* promiseAt(std::size_t slot) const noexcept { return slots_[slot].promise; }
  std::size_t live() const noexcept { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    SequencePromise* promise;
    std::uint64_t ticket;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace fb::detail
