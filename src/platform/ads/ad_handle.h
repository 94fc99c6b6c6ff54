#pragma once

// What every advert object offers the game: event handlers, loads and whether it is ready.

#include <memory>

#include "platform/ads/ad_handlers.h"
#include "platform/ads/ad_request.h"
#include "platform/ads/ad_slot.h"

namespace fb {

class AdPlatform;

class AdHandle {
 public:
  AdHandle(AdPlatform& platform, std::shared_ptr<AdSlot> slot)
      : platform_(platform), slot_(std::move(slot)) {}
  AdHandle(const AdHandle&) = delete;
  AdHandle& operator=(const AdHandle&) = delete;

  // The handler runs on the game thread, between frame steps, for as long as the subscription
  // lives.
  AdSubscription on(AdEventKind kind, AdHandlers::Handler handler) {
    return slot_->handlers->add(kind, std::move(handler));
  }
  // Asks for an advert; the answer comes later as a loaded or failed-to-load event. A load
  // while one is under way or on screen changes nothing; while an advert is ready it is
  // reported loaded again.
  void load(const AdRequest& request);
  bool isLoaded() const { return slot_->status == AdStatus::Loaded; }
  const AdSlot& slot() const { return *slot_; }
  // Where events for this advert are posted (a provider of another kind, tests).
  std::weak_ptr<AdSlot> eventTarget() const { return slot_; }

 protected:
  ~AdHandle() = default;
  AdPlatform& platform_;
  std::shared_ptr<AdSlot> slot_;
};

}  // namespace fb
