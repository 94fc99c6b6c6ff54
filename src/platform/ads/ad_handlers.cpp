/*
 * Ties each registered handler to a movable subscription through an id and a weak reference to the
 * list, so either side may go first. Dispatch works from ids, which stay valid while handlers
 * change the list.
 */
#include "platform/ads/ad_handlers.h"

#include <algorithm>

namespace fb {

AdSubscription::AdSubscription(AdSubscription&& other) noexcept
    : handlers_(std::move(other.handlers_)), id_(other.id_) {
  other.handlers_.reset();
}

AdSubscription& AdSubscription::operator=(AdSubscription&& other) noexcept {
  if (this != &other) {
    // Without this the handler held so far would stay registered with nothing left to withdraw it.
    withdraw();
    handlers_ = std::move(other.handlers_);
    id_ = other.id_;
    other.handlers_.reset();
  }
  return *this;
}

void AdSubscription::withdraw() {
  // If the list is already gone, there is nothing to remove.
  if (auto handlers = handlers_.lock()) {
    handlers->remove(id_);
  }
  handlers_.reset();
}

AdSubscription AdHandlers::add(AdEventKind kind, Handler handler) {
  const std::uint64_t id = nextId_++;
  entries_.push_back({id, kind, std::move(handler)});
  return AdSubscription(weak_from_this(), id);
}

void AdHandlers::remove(std::uint64_t id) {
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

void AdHandlers::dispatch(const AdEvent& event) {
  // Ids rather than iterators, which an add or remove inside a handler could invalidate. A handler
  // added during the call waits for the next event.
  std::vector<std::uint64_t> due;
  for (const Entry& entry : entries_) {
    if (entry.kind == event.kind) {
      due.push_back(entry.id);
    }
  }
  // Keeps this list alive should a handler drop the last reference to its advert.
  auto keepAlive = shared_from_this();
  for (std::uint64_t id : due) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& entry) { return entry.id == id; });
    // Missing here means an earlier handler withdrew it.
    if (it != entries_.end()) {
      Handler handler = it->handler;  // a copy: the handler may withdraw itself
      handler(event);
    }
  }
}

}  // namespace fb
