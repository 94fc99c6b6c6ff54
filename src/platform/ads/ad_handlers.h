#pragma once

// The event handlers registered on one advert. Registering returns a subscription; when the
// subscription ends (its owner, a component, is destroyed) the handler is withdrawn, so an event
// never reaches a component that is gone. Game thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ads/ad_event.h"

namespace fb {

class AdHandlers;

class AdSubscription {
 public:
  AdSubscription() = default;
  AdSubscription(std::weak_ptr<AdHandlers> handlers, std::uint64_t id)
      : handlers_(std::move(handlers)), id_(id) {}
  AdSubscription(AdSubscription&& other) noexcept;
  AdSubscription& operator=(AdSubscription&& other) noexcept;
  AdSubscription(const AdSubscription&) = delete;
  AdSubscription& operator=(const AdSubscription&) = delete;
  ~AdSubscription() { withdraw(); }

  void withdraw();
  // The advert it was registered on is gone, or it was withdrawn.
  bool ended() const { return handlers_.expired(); }

 private:
  std::weak_ptr<AdHandlers> handlers_;
  std::uint64_t id_ = 0;
};

class AdHandlers : public std::enable_shared_from_this<AdHandlers> {
 public:
  using Handler = std::function<void(const AdEvent&)>;

  AdSubscription add(AdEventKind kind, Handler handler);
  void remove(std::uint64_t id);
  // Calls every handler of the event's kind in registration order. A handler may add or
  // withdraw handlers; one withdrawn during the call is not called afterwards.
  void dispatch(const AdEvent& event);
  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    AdEventKind kind;
    Handler handler;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace fb
