#include "platform/ads/ad_event_queue.h"

namespace fb {

void AdEventQueue::post(std::weak_ptr<AdSlot> slot, AdEvent event) {
  std::lock_guard lock(mutex_);
  entries_.push_back({std::move(slot), std::move(event), nullptr});
}

void AdEventQueue::postHolding(std::shared_ptr<AdSlot> slot, AdEvent event) {
  std::lock_guard lock(mutex_);
  std::weak_ptr<AdSlot> weak = slot;
  entries_.push_back({std::move(weak), std::move(event), std::move(slot)});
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
