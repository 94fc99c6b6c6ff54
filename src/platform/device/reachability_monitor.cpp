/*
 * Probes once in the constructor, so current has an answer before the thread starts, then after
 * each interval until the destructor stops the thread.
 */
#include "platform/device/reachability_monitor.h"

namespace fb {

ReachabilityMonitor::ReachabilityMonitor(Probe probe, std::chrono::milliseconds interval)
    : probe_(std::move(probe)), interval_(interval), current_(probe_()) {
  thread_ = std::thread([this] { poll(); });
}

ReachabilityMonitor::~ReachabilityMonitor() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so that the wakeup cannot fall between the thread's check and its wait.
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

void ReachabilityMonitor::poll() {
  std::unique_lock lock(mutex_);
  while (!stop_.wait_for(lock, interval_, [this] { return stopping_; })) {
    // Lets the destructor set the flag during a slow probe; join still waits for that probe to
    // return.
    lock.unlock();
    current_.store(probe_(), std::memory_order_relaxed);
    lock.lock();
  }
}

}  // namespace fb
