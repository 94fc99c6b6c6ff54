#pragma once

#include <pthread.h>

#include <csignal>

namespace fb {

// SIGTERM and SIGINT (a tool or an operating system ending us, Ctrl-C) ask the game to stop
// instead of killing it, so that it ends as `quit` does, with its progress saved. The handler
// only sets a flag that the loops read between frames and lines: nothing that is not safe in a
// signal handler runs there. A second signal ends the process at once.
//
// Installed without SA_RESTART, so a blocking read of standard input returns when one arrives.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool requested() const { return received_ != 0; }
  // The usual exit code of a program ended by that signal (128 + its number); 0 when none came.
  int exitCode() const { return received_ == 0 ? 0 : 128 + received_; }

 private:
  static void onSignal(int number);

  static volatile std::sig_atomic_t received_;
  static pthread_t loopThread_;
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
};

}  // namespace fb
