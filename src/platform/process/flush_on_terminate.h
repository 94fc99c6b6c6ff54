#pragma once

#include <exception>
#include <thread>
#include <vector>

namespace fb {

class ProgressStore;

// When the program ends through std::terminate (an exception nothing caught, a broken noexcept),
// the saved progress is made durable first, as a clean exit would have done, and then the
// previous handler runs (which reports the exception and aborts).
//
// The flush waits for the store's writer, so it is only tried on the thread that installed this
// (the game thread, never the writer itself), only once, and under an alarm that ends the process
// if the flush cannot finish. Several may be alive (tests make many games): the newest store
// still alive is the one flushed.
class FlushOnTerminate {
 public:
  explicit FlushOnTerminate(ProgressStore& store);
  ~FlushOnTerminate();
  FlushOnTerminate(const FlushOnTerminate&) = delete;
  FlushOnTerminate& operator=(const FlushOnTerminate&) = delete;

 private:
  [[noreturn]] static void onTerminate();

  struct Guarded {
    ProgressStore* store = nullptr;
    std::thread::id thread;
  };
  static std::vector<Guarded> guarded_;
  static std::terminate_handler previousHandler_;

  ProgressStore& store_;
};

}  // namespace fb
