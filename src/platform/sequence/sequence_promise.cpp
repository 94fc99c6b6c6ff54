/*
 * Ends the program when an exception leaves a sequence body, so it never propagates into the
 * scheduler's noexcept resume().
 */
#include "platform/sequence/sequence_promise.h"

#include <cstdio>
#include <exception>

namespace fb::detail {

void SequencePromise::unhandled_exception() const noexcept {
  std::fprintf(stderr,
               "fatal: an exception escaped a timed sequence; sequences must handle their own errors "
               "(the game does not unwind through them)\n");
  std::terminate();
}

}  // namespace fb::detail
