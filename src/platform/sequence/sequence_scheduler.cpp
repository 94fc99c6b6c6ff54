#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/sequence/frame_pool.h"
#include "platform/sequence/sequence.h"
#include "platform/sequence/sequence_slots.h"
#include "platform/sequence/wake_wheel.h"

namespace fb {
namespace {

// Absorbs the rounding of per-frame time steps (seconds).
constexpr double kWakeTolerance = 1e-6;
// The wheel is swept once its stale entries outnumber the live sequences by this many.
constexpr std::size_t kStaleSlack = 64;

Sequence::Handle handleOf(detail::SequencePromise& promise) noexcept {
  return Sequence::Handle::from_promise(promise);
}

}  // namespace

// Waits of positive length sit in `wheel`, by wake time. Waits of 0 or less end at the next
// resumeDue() whatever the time, so they skip it: `nextCall` collects them in the order they
// began. resumeDue() takes everything it will resume before it resumes anything (the wheel's due
// waits into `due`, `nextCall` into `thisCall`), so waits that begin during the call, however
// short, are left for the next one.
struct SequenceScheduler::Impl {
  detail::SequenceSlots slots;
  detail::WakeWheel wheel;
  std::vector<detail::WakeEntry> due;
  std::vector<detail::WakeEntry> nextCall;
  std::vector<detail::WakeEntry> thisCall;
  std::uint64_t lastTicket = detail::SequenceSlots::kNoWait;
  bool resuming = false;
  bool closing = false;

  // Resumes the due waits and this call's zero waits, merged into resume order.
  void resumeInOrder(SequenceScheduler& scheduler) {
    std::size_t fromDue = 0;
    std::size_t fromThisCall = 0;
    while (fromDue < due.size() || fromThisCall < thisCall.size()) {
      bool zeroFirst = fromThisCall < thisCall.size() &&
                       (fromDue == due.size() || wakesBefore(thisCall[fromThisCall], due[fromDue]));
      const detail::WakeEntry entry = zeroFirst ? thisCall[fromThisCall++] : due[fromDue++];
      prefetchAhead(due, fromDue);
      prefetchAhead(thisCall, fromThisCall);
      // Null if the sequence was cancelled, perhaps by one resumed earlier in this call.
      if (detail::SequencePromise* promise = slots.waiter(entry)) {
        scheduler.resume(*promise);
      }
    }
  }

  // Due frames are scattered over memory and each resume touches one; asking for the slots a
  // few entries ahead, and for the frame of the next, hides most of the cache misses.
  void prefetchAhead(const std::vector<detail::WakeEntry>& entries, std::size_t next) const noexcept {
    constexpr std::size_t kSlotDistance = 4;
    if (next + kSlotDistance < entries.size()) {
      slots.prefetchSlot(entries[next + kSlotDistance].slot);
    }
    if (next < entries.size()) {
      slots.prefetchSequence(entries[next].slot);
    }
  }

  // Lazy deletion leaves an entry behind for each cancelled waiting sequence; sweeping once they
  // outnumber the live sequences keeps the wheel within 2 * alive + slack at O(1) amortised cost.
  void sweepIfStaleDominate() {
    if (wheel.size() > 2 * slots.live() + kStaleSlack) {
      wheel.removeIf([this](const detail::WakeEntry& entry) { return !slots.isCurrent(entry); });
    }
  }
};

SequenceScheduler::SequenceScheduler() : impl_(new Impl) {}

SequenceScheduler::~SequenceScheduler() {
  impl_->closing = true;
  // Destroying one frame may end others (its locals may cancel owners), so each slot is read
  // afresh; sequences started meanwhile are destroyed unstarted.
  for (std::size_t slot = 0; slot < impl_->slots.capacity(); ++slot) {
    if (detail::SequencePromise* promise = impl_->slots.promiseAt(slot)) {
      assert(!promise->running &&
             "a sequence destroyed the scheduler that runs it; the engine owns the scheduler");
      destroyFrame(*promise);
    }
  }
  delete impl_;
  detail::FramePool::releaseCached();
}

void SequenceScheduler::start(SequenceOwner& owner, Sequence sequence) {
  Sequence::Handle handle = sequence.release();
  assert(handle &&
         "start() was given an empty Sequence (moved from, or started before); start each one once");
  if (!handle) {
    return;
  }
  if (impl_->closing) {
    handle.destroy();
    return;
  }
  detail::SequencePromise& promise = handle.promise();
  promise.scheduler = this;
  promise.slot = impl_->slots.acquire(promise);
  owner.adopt(promise);
  resume(promise);
}

void SequenceScheduler::resumeDue() {
  assert(!impl_->resuming &&
         "resumeDue() was called from inside a sequence; only the engine's frame calls it");
  impl_->resuming = true;
  impl_->due.clear();
  impl_->wheel.takeDue(now_, impl_->due);
  std::swap(impl_->thisCall, impl_->nextCall);
  impl_->resumeInOrder(*this);
  impl_->thisCall.clear();
  impl_->resuming = false;
  impl_->sweepIfStaleDominate();
}

std::size_t SequenceScheduler::alive() const noexcept {
  return impl_->slots.live();
}

std::size_t SequenceScheduler::queuedEntries() const noexcept {
  return impl_->wheel.size();
}

void SequenceScheduler::beginWait(detail::SequencePromise& promise, double seconds) noexcept {
  if (promise.cancelled) {
    return;
  }
  const double wake = now_ + seconds - kWakeTolerance;
  const std::uint64_t ticket = ++impl_->lastTicket;
  impl_->slots.setCurrentWait(promise.slot, ticket);
  if (!(seconds > 0.0) || std::isnan(wake)) {
    // The key only places it among the waits that end in the same call.
    std::uint64_t key = std::isnan(now_) ? 0 : detail::wakeKey(now_ - kWakeTolerance);
    impl_->nextCall.push_back(detail::WakeEntry{key, ticket, promise.slot});
  } else {
    impl_->wheel.insert(detail::WakeEntry{detail::wakeKey(wake), ticket, promise.slot});
    impl_->sweepIfStaleDominate();
  }
}

void SequenceScheduler::resume(detail::SequencePromise& promise) noexcept {
  Sequence::Handle handle = handleOf(promise);
  promise.running = true;
  handle.resume();
  promise.running = false;
  if (handle.done() || promise.cancelled) {
    destroyFrame(promise);
  }
}

void SequenceScheduler::destroyFrame(detail::SequencePromise& promise) noexcept {
  if (promise.owner != nullptr) {
    promise.owner->letGo(promise);
  }
  impl_->slots.release(promise.slot);
  handleOf(promise).destroy();
}

}  // namespace fb
