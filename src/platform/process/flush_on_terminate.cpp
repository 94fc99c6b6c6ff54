/*
 * Keeps a shared list of stores and one terminate handler for all of them, which flushes the
 * newest store before handing over to the handler that was there before.
 */
#include "platform/process/flush_on_terminate.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "platform/store/progress_store.h"

namespace fb {
namespace {

constexpr unsigned kSecondsToFlush = 5;

void say(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  [[maybe_unused]] auto written = write(STDERR_FILENO, text, length);
}

}  // namespace

std::vector<FlushOnTerminate::Guarded> FlushOnTerminate::guarded_;
std::terminate_handler FlushOnTerminate::previousHandler_ = nullptr;

FlushOnTerminate::FlushOnTerminate(ProgressStore& store) : store_(store) {
  // Only the first guard installs the handler; a second install would record onTerminate as its
  // own predecessor, and it would call itself.
  if (guarded_.empty()) {
    previousHandler_ = std::set_terminate(&FlushOnTerminate::onTerminate);
  }
  guarded_.push_back({&store, std::this_thread::get_id()});
}

FlushOnTerminate::~FlushOnTerminate() {
  std::erase_if(guarded_, [this](const Guarded& entry) { return entry.store == &store_; });
  if (guarded_.empty()) {
    std::set_terminate(previousHandler_);
  }
}

void FlushOnTerminate::onTerminate() {
  static std::atomic<bool> flushing{false};
  // The exchange comes last, so a call on another thread does not use up the single attempt.
  if (!guarded_.empty() && std::this_thread::get_id() == guarded_.back().thread && !flushing.exchange(true)) {
    alarm(kSecondsToFlush);
    say("frisbee: stopping on an unexpected error; saving progress first\n");
    try {
      guarded_.back().store->flushNow();
    } catch (...) {
      say("frisbee: the progress could not be saved\n");
    }
  }
  if (previousHandler_ != nullptr) {
    previousHandler_();
  }
  std::abort();
}

}  // namespace fb
