/*
 * Passes sole ownership of a coroutine frame along by nulling the source handle, so no two
 * Sequence objects destroy the same frame.
 */
#include "platform/sequence/sequence.h"

#include <utility>

namespace fb {

Sequence::Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    // Overwriting a held handle would leak its frame.
    if (handle_) {
      handle_.destroy();
    }
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) {
    handle_.destroy();
  }
}

Sequence::Handle Sequence::release() noexcept {
  return std::exchange(handle_, nullptr);
}

}  // namespace fb
