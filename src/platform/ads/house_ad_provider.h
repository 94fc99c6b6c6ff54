#pragma once

// The built-in provider: house adverts for this game, served locally. Each load is answered on
// the provider's worker thread once `latency` seconds have passed, with a fill or a failure
// carrying `message`, as the answer settings said when the load was asked for.
//
// Two clocks: in real time the worker waits on the steady clock (the desktop game). Paced by the
// game, the worker waits until the game's clock has passed the answer time, and advanceTo()
// returns only once every answer due by then is on the queue, so that scripted runs and tests
// see the same events in the same frames every time.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ads/ad_provider.h"

namespace fb {

class AdEventQueue;

struct HouseAdAnswer {
  bool fill = true;
  double latency = 0.5;  // seconds from the load to its answer
  std::string message = "No fill";
};

enum class HouseAdClock { RealTime, PacedByGame };

class HouseAdProvider final : public AdProvider {
 public:
  HouseAdProvider(AdEventQueue& queue, HouseAdAnswer answer, HouseAdClock clock);
  ~HouseAdProvider() override;
  HouseAdProvider(const HouseAdProvider&) = delete;
  HouseAdProvider& operator=(const HouseAdProvider&) = delete;

  void load(AdLoad request) override;
  void advanceTo(double seconds) override;
  void stop() override;

  // How later loads are answered; loads already asked for keep their answer.
  void setAnswer(HouseAdAnswer answer);
  HouseAdAnswer answer() const;
  std::uint64_t answered() const;

 private:
  struct Pending {
    AdLoad request;
    double due;
    bool fill;
    std::string message;
  };

  void ensureWorker();
  void work();
  double nowLocked() const;
  bool frontDueLocked() const;
  void answerDueLocked();

  AdEventQueue& queue_;
  const HouseAdClock clock_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  mutable std::mutex mutex_;
  std::condition_variable wake_;      // the worker: a new load, a clock step, or stop
  std::condition_variable answered_;  // the game thread: due answers are on the queue
  std::deque<Pending> pending_;       // in answer-time order
  HouseAdAnswer answer_;
  double gameNow_ = 0.0;
  std::uint64_t answeredCount_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace fb
