#pragma once

// Timed sequences: C++20 coroutines that wait in scaled game seconds between their steps.
//
//   Sequence SlomoON() {
//     game().setTimeScale(0.2f);
//     co_await wait(SlomoTime);
//     game().setTimeScale(1.0f);
//   }
//   ...
//   startSequence(SlomoON());   // Component helper: scheduler.start(sequences_, SlomoON())
//
// A started sequence runs at once up to its first wait. It belongs to the SequenceOwner it was
// started under (one per component) and is destroyed, wherever it waits, when that owner is
// cancelled or destroyed, so a sequence never outlives the component whose members it uses.

#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace fb {

class SequenceScheduler;
class SequenceOwner;

namespace detail {
struct SequencePromise;
struct WaitAwaiter;
}  // namespace detail

class [[nodiscard]] Sequence {
 public:
  using promise_type = detail::SequencePromise;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Sequence(Handle handle) noexcept : handle_(handle) {}
  Sequence(Sequence&& other) noexcept;
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  // Destroys the coroutine frame if the sequence was never started.
  ~Sequence();

 private:
  friend class SequenceScheduler;
  Handle release() noexcept;
  Handle handle_;
};

// co_await wait(seconds): resume once `seconds` of scaled time have passed. A wait of 0 or less
// (or NaN) resumes at the next resumeDue() call, never within the one that is running; a wait of
// infinity lasts until the owner is cancelled.
struct Wait {
  double seconds;
};
inline Wait wait(double seconds) {
  return Wait{seconds};
}

// Each component embeds one. Not copyable: a copied component starts with no sequences.
class SequenceOwner {
 public:
  SequenceOwner() = default;
  SequenceOwner(const SequenceOwner&) = delete;
  SequenceOwner& operator=(const SequenceOwner&) = delete;
  ~SequenceOwner();

  // Ends every sequence started under this owner; none of them resumes again. A waiting one is
  // destroyed at once (its locals' destructors run now). One that is running, because it or a
  // sequence it started called this, leaves the owner at once and is destroyed when it next
  // suspends or finishes: the rest of that step still runs, so it must not use the component
  // after it has cancelled or removed it.
  void cancelAll() noexcept;
  // The live sequences started under this owner.
  std::size_t running() const noexcept;

 private:
  friend class SequenceScheduler;
  friend struct detail::SequencePromise;
  void adopt(detail::SequencePromise& promise) noexcept;
  void letGo(detail::SequencePromise& promise) noexcept;
  detail::SequencePromise* first_ = nullptr;  // intrusive list of the live sequences
  std::size_t count_ = 0;
};

// Sequences run on the thread that owns the scheduler (the game thread).
class SequenceScheduler {
 public:
  SequenceScheduler();
  // Destroys every remaining sequence, so an owner may outlive its scheduler: it is left empty.
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // The current scaled game time in seconds; the engine sets it once per frame.
  void setNow(double scaledSeconds) noexcept { now_ = scaledSeconds; }
  double now() const noexcept { return now_; }

  // Runs `sequence` at once up to its first wait (or its end) and keeps it under `owner`.
  void start(SequenceOwner& owner, Sequence sequence);

  // Resumes every sequence whose wait is over: a wait of s begun at time t is over once
  // now() >= t + s - 1e-6 (the tolerance absorbs the rounding of per-frame time steps, so a
  // 1 s wait at 60 frames per second ends after exactly 60 frames). Earlier wake times go first;
  // equal ones in the order in which they began to wait. Costs O(due · log alive), not O(alive).
  void resumeDue();

  // Every live sequence, under any owner.
  std::size_t alive() const noexcept;

  // Entries in the wake queue, including those left by cancelled sequences until they are
  // swept out; after each resumeDue() at most 2 * alive() + 64. For tests and diagnostics.
  std::size_t queuedEntries() const noexcept;

 private:
  struct Impl;
  friend class SequenceOwner;
  friend struct detail::SequencePromise;
  friend struct detail::WaitAwaiter;
  void beginWait(detail::SequencePromise& promise, double seconds) noexcept;
  void resume(detail::SequencePromise& promise) noexcept;
  void destroyFrame(detail::SequencePromise& promise) noexcept;
  double now_ = 0.0;
  Impl* impl_;
};

}  // namespace fb

// The promise type is defined in sequence_promise.h, which this header includes last so that
// coroutine bodies in any component see a complete promise type.
#include "platform/sequence/sequence_promise.h"
