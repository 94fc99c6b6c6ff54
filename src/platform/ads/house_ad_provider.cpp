/*
 * Keeps loads in pending_ sorted by due time and posts a loaded or failed event once the clock
 * reaches each one. The clock is either real time or the time the game passes to advanceTo().
 * Where threads exist, the first load starts a worker that does the answering; mutex_ guards what
 * it shares with the game thread.
 */
#include "platform/ads/house_ad_provider.h"

#include <algorithm>
#include <chrono>

#include "platform/ads/ad_event_queue.h"

namespace fb {
namespace {

// A page has no threads (without cross-origin isolation headers): there the game's clock steps
// answer their loads on the game thread, which is why the page paces adverts by the game.
#ifdef __EMSCRIPTEN__
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif

}  // namespace

HouseAdProvider::HouseAdProvider(AdEventQueue& queue, HouseAdAnswer answer, HouseAdClock clock)
    : queue_(queue), clock_(clock), answer_(std::move(answer)) {}

HouseAdProvider::~HouseAdProvider() {
  stop();
}

// Can be called again, as the destructor does after a shutdown. The lock is released before the
// join because the worker needs it to leave its wait and see stop_.
void HouseAdProvider::stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    pending_.clear();
  }
  wake_.notify_all();
  answered_.notify_all();
  if (worker_.joinable()) {
    worker_.join();
  }
}

void HouseAdProvider::load(AdLoad request) {
  {
    std::lock_guard lock(mutex_);
    if (stop_) {
      return;  // shut down: nobody is left to hear the answer
    }
    if (kWorkerThread) {
      ensureWorker();
    }
    // The answer is fixed now, so setAnswer() affects only later loads. A load at 10.0 with a
    // latency of 0.5 is due at 10.5.
    Pending pending{std::move(request), nowLocked() + answer_.latency, answer_.fill, answer_.message};
    // Equal answer times keep the order of the loads.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), pending.due,
                               [](double due, const Pending& other) { return due < other.due; });
    pending_.insert(at, std::move(pending));
  }
  wake_.notify_all();
}

void HouseAdProvider::advanceTo(double seconds) {
  if (clock_ != HouseAdClock::PacedByGame) {
    return;
  }
  std::unique_lock lock(mutex_);
  // The game's clock never runs backwards here, even if a smaller time is passed.
  gameNow_ = std::max(gameNow_, seconds);
  if (stop_ || !frontDueLocked()) {
    return;
  }
  if (!kWorkerThread) {
    answerDueLocked();
    return;
  }
  wake_.notify_all();
  // Waits until the worker has posted everything due, so AdPlatform::frame() delivers it in the
  // same frame. The wait releases mutex_, which the worker needs.
  answered_.wait(lock, [this] { return stop_ || !frontDueLocked(); });
}

void HouseAdProvider::setAnswer(HouseAdAnswer answer) {
  std::lock_guard lock(mutex_);
  answer_ = std::move(answer);
}

HouseAdAnswer HouseAdProvider::answer() const {
  std::lock_guard lock(mutex_);
  return answer_;
}

std::uint64_t HouseAdProvider::answered() const {
  std::lock_guard lock(mutex_);
  return answeredCount_;
}

void HouseAdProvider::ensureWorker() {
  if (!worker_.joinable()) {
    worker_ = std::thread([this] { work(); });
  }
}

void HouseAdProvider::work() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (frontDueLocked()) {
      answerDueLocked();
      answered_.notify_all();
    } else if (pending_.empty() || clock_ == HouseAdClock::PacedByGame) {
      // Game time moves only in advanceTo(), which wakes the worker when something is due.
      wake_.wait(lock);
    } else {
      // A new load also wakes this wait, and the loop then looks at the front again in case the
      // new one is due sooner.
      wake_.wait_until(lock, start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(pending_.front().due)));
    }
  }
}

double HouseAdProvider::nowLocked() const {
  if (clock_ == HouseAdClock::PacedByGame) {
    return gameNow_;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool HouseAdProvider::frontDueLocked() const {
  return !pending_.empty() && pending_.front().due <= nowLocked();
}

// Runs with mutex_ held, including during post(), so nothing called from here may lock this
// provider again.
void HouseAdProvider::answerDueLocked() {
  while (frontDueLocked()) {
    Pending due = std::move(pending_.front());
    pending_.pop_front();
    AdEvent event;
    if (due.fill) {
      event.kind = AdEventKind::Loaded;
    } else {
      event.kind = AdEventKind::FailedToLoad;
      event.message = due.message;
    }
    queue_.post(std::move(due.request.slot), std::move(event));
    ++answeredCount_;
  }
}

}  // namespace fb
