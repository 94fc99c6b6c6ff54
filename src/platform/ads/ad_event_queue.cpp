#include "platform/ads/ad_event_queue.h"

namespace fb {

bool AdEventQueue::post(std::weak_ptr<AdSlot> slot, AdEvent event) {
  return add({std::move(slot), std::move(event), nullptr});
}

bool AdEventQueue::postHolding(std::shared_ptr<AdSlot> slot, AdEvent event) {
  std::weak_ptr<AdSlot> weak = slot;
  return add({std::move(weak), std::move(event), std::move(slot)});
}

// A refused entry is destroyed by the caller's thread after the lock is released; only a caller
// that held the advert itself can be holding its last reference then.
bool AdEventQueue::add(Entry entry) {
  std::lock_guard lock(mutex_);
  if (closed_) {
    return false;
  }
  entries_.push_back(std::move(entry));
  return true;
}

std::vector<AdEventQueue::Entry> AdEventQueue::takeAll() {
  std::vector<Entry> taken;
  std::lock_guard lock(mutex_);
  taken.swap(entries_);
  return taken;
}

bool AdEventQueue::empty() const {
  std::lock_guard lock(mutex_);
  return entries_.empty();
}

void AdEventQueue::close() {
  std::vector<Entry> dropped;
  std::lock_guard lock(mutex_);
  closed_ = true;
  dropped.swap(entries_);
}

bool AdEventQueue::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

}  // namespace fb
