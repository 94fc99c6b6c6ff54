/*
 * Threads live sequences onto a doubly linked list through fields in their promises, so adopting
 * and unlinking allocate nothing and take constant time.
 */
#include "platform/sequence/sequence.h"

namespace fb {

SequenceOwner::~SequenceOwner() {
  cancelAll();
}

void SequenceOwner::cancelAll() noexcept {
  // A destroyed frame's locals may start sequences under this owner again; those end too.
  while (first_ != nullptr) {
    detail::SequencePromise& promise = *first_;
    // Unlinking first lets the loop advance even past a running sequence, and the nulled owner
    // stops destroyFrame() from calling letGo() again.
    letGo(promise);
    if (promise.running) {
      promise.cancelled = true;
    } else {
      promise.scheduler->destroyFrame(promise);
    }
  }
}

std::size_t SequenceOwner::running() const noexcept {
  return count_;
}

void SequenceOwner::adopt(detail::SequencePromise& promise) noexcept {
  promise.owner = this;
  promise.previous = nullptr;
  promise.next = first_;
  if (first_ != nullptr) {
    first_->previous = &promise;
  }
  first_ = &promise;
  ++count_;
}

void SequenceOwner::letGo(detail::SequencePromise& promise) noexcept {
  // Without a predecessor the promise is the head, so first_ must move on.
  if (promise.previous != nullptr) {
    promise.previous->next = promise.next;
  } else {
    first_ = promise.next;
  }
  if (promise.next != nullptr) {
    promise.next->previous = promise.previous;
  }
  promise.owner = nullptr;
  promise.previous = nullptr;
  promise.next = nullptr;
  --count_;
}

}  // namespace fb
