#pragma once

// The one queue on which advert events cross from the provider's threads (and the advert
// screen) to the game thread. Any thread posts; the game thread takes everything between frame
// steps and handles it in arrival order. At shutdown the queue closes: what it holds is dropped
// unheard and every later post is refused, so a provider thread that answers late posts into
// nothing and holds no advert alive.

#include <memory>
#include <mutex>
#include <vector>

#include "platform/ads/ad_event.h"

namespace fb {

struct AdSlot;

class AdEventQueue {
 public:
  struct Entry {
    std::weak_ptr<AdSlot> slot;
    AdEvent event;
    std::shared_ptr<AdSlot> held;  // keeps the advert alive until the event is handled
  };

  // An advert the game has dropped meanwhile is not told. False when the queue is closed.
  bool post(std::weak_ptr<AdSlot> slot, AdEvent event);
  // The advert hears of it even if the game drops it meanwhile (a close after it left the screen).
  // False when the queue is closed: the advert is let go at once.
  bool postHolding(std::shared_ptr<AdSlot> slot, AdEvent event);
  // Every entry posted so far, oldest first; the queue is empty afterwards.
  std::vector<Entry> takeAll();
  bool empty() const;
  // Game thread, at shutdown. The adverts held by dropped entries are let go on this thread.
  void close();
  bool closed() const;

 private:
  bool add(Entry entry);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  bool closed_ = false;
};

}  // namespace fb
