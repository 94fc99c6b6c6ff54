#pragma once

// The promise type of Sequence. Included by sequence.h; components never include it themselves.

#include <coroutine>
#include <cstddef>
#include <cstdint>

#include "platform/sequence/frame_pool.h"
#include "platform/sequence/sequence.h"

namespace fb::detail {

// What `co_await wait(s)` turns into inside a sequence. The scheduler queues the wait while the
// coroutine suspends; the resumer takes over from there.
struct WaitAwaiter {
  SequencePromise& promise;
  double seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept;
  void await_resume() const noexcept {}
};

struct SequencePromise {
  Sequence get_return_object() noexcept { return Sequence{Sequence::Handle::from_promise(*this)}; }
  // Nothing runs until the scheduler starts the sequence, so it always has an owner.
  std::suspend_always initial_suspend() const noexcept { return {}; }
  // The resumer frees the frame once resume() returns, never the coroutine itself.
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  [[noreturn]] void unhandled_exception() const noexcept;

  // Only `co_await wait(seconds)` is allowed inside a sequence.
  WaitAwaiter await_transform(Wait request) noexcept { return WaitAwaiter{*this, request.seconds}; }

  static void* operator new(std::size_t bytes) { return FramePool::allocate(bytes); }
  static void operator delete(void* frame, std::size_t bytes) noexcept {
    FramePool::deallocate(frame, bytes);
  }

  // Set by the scheduler when the sequence starts.
  SequenceScheduler* scheduler = nullptr;
  // Null once the owner has let go of it (cancelled), or before the start.
  SequenceOwner* owner = nullptr;
  // The owner's intrusive list of its live sequences.
  SequencePromise* previous = nullptr;
  SequencePromise* next = nullptr;
  std::uint32_t slot = 0;
  // Between resume() and its return. A running frame cannot be destroyed, so cancelling it only
  // sets `cancelled`, and the resumer destroys it once it suspends or finishes.
  bool running = false;
  bool cancelled = false;
};

inline void WaitAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
  promise.scheduler->beginWait(promise, seconds);
}

}  // namespace fb::detail
