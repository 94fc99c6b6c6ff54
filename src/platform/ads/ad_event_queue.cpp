#include "platform/ads/ad_event_queue.h"

namespace fb {

void AdEventQueue::post(std::weak_ptr<AdSlot> slot, AdEvent event) {
  std::lock_guard lock(mutex_);
  entries_.push_back({std::move(slot), std::move(event)});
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

}  // namespace fb
