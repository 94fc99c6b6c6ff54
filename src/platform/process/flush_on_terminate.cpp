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

ProgressStore* FlushOnTerminate::store_ = nullptr;
std::thread::id FlushOnTerminate::gameThread_;
std::terminate_handler FlushOnTerminate::previousHandler_ = nullptr;

FlushOnTerminate::FlushOnTerminate(ProgressStore& store)
    : outerStore_(store_), outerThread_(gameThread_), outerHandler_(std::get_terminate()) {
  if (outerStore_ == nullptr) {
    previousHandler_ = outerHandler_;
  }
  store_ = &store;
  gameThread_ = std::this_thread::get_id();
  std::set_terminate(&FlushOnTerminate::onTerminate);
}

FlushOnTerminate::~FlushOnTerminate() {
  store_ = outerStore_;
  gameThread_ = outerThread_;
  std::set_terminate(outerHandler_);
}

void FlushOnTerminate::onTerminate() {
  static std::atomic<bool> flushing{false};
  if (store_ != nullptr && std::this_thread::get_id() == gameThread_ && !flushing.exchange(true)) {
    alarm(kSecondsToFlush);
    say("frisbee: stopping on an unexpected error; saving progress first\n");
    try {
      store_->flushNow();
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
