#include "platform/process/stop_signals.h"

#include <pthread.h>

namespace fb {

volatile std::sig_atomic_t StopSignals::received_ = 0;
pthread_t StopSignals::loopThread_;

StopSignals::StopSignals() {
  received_ = 0;
  loopThread_ = pthread_self();
  struct sigaction action {};
  action.sa_handler = &StopSignals::onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
}

// Only async-signal-safe calls: a flag, and for a second signal its default action. A signal
// that lands on another thread (the store's writer) is passed to the loop's thread, so that a
// read the loop is blocked in returns.
void StopSignals::onSignal(int number) {
  if (!pthread_equal(pthread_self(), loopThread_)) {
    pthread_kill(loopThread_, number);
    return;
  }
  if (received_ != 0) {
    std::signal(number, SIG_DFL);
    std::raise(number);
    return;
  }
  received_ = number;
}

}  // namespace fb
