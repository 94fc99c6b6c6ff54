#pragma once

#include <exception>
#include <thread>

namespace fb {

class ProgressStore;

// When the program ends through std::terminate (an exception nothing caught, a broken noexcept),
// the saved progress is made durable first, as a clean exit would have done, and then the
// previous handler runs (which reports the exception and aborts).
//
// The flush waits for the store's writer, so it is only tried on the thread that installed this
// (the game thread, never the writer itself), only once, and under an alarm that ends the process
// if the flush cannot finish. Installs nest: the innermost store is the one flushed.
class FlushOnTerminate {
 public:
  explicit FlushOnTerminate(ProgressStore& store);
  ~FlushOnTerminate();
  FlushOnTerminate(const FlushOnTerminate&) = delete;
  FlushOnTerminate& operator=(const FlushOnTerminate&) = delete;

 private:
  [[noreturn]] static void onTerminate();

  static ProgressStore* store_;
  static std::thread::id gameThread_;
  static std::terminate_handler previousHandler_;

  ProgressStore* outerStore_;
  std::thread::id outerThread_;
  std::terminate_handler outerHandler_;
};

}  // namespace fb
