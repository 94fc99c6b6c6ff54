#pragma once

// Keeps the answer to "can the internet be reached" fresh on a thread of its own, so that the
// game, which asks on every frame, only reads a value from memory.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/device/device.h"

namespace fb {

class ReachabilityMonitor {
 public:
  using Probe = std::function<Reachability()>;

  // Asks once at once, then every `interval` on the monitor's thread.
  explicit ReachabilityMonitor(Probe probe,
                               std::chrono::milliseconds interval = std::chrono::milliseconds(1000));
  ~ReachabilityMonitor();
  ReachabilityMonitor(const ReachabilityMonitor&) = delete;
  ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

  Reachability current() const noexcept { return current_.load(std::memory_order_relaxed); }

 private:
  void poll();

  Probe probe_;
  std::chrono::milliseconds interval_;
  std::atomic<Reachability> current_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace fb
