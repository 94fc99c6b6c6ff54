#pragma once

// Where adverts come from. A provider answers each load later, on a thread of its own, by
// posting a loaded or failed-to-load event for the advert to the event queue.

#include <memory>
#include <string>

namespace fb {

struct AdSlot;
enum class AdFormat;

struct AdLoad {
  std::weak_ptr<AdSlot> slot;
  AdFormat format;
  std::string adUnitId;
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  // Game thread; returns at once.
  virtual void load(AdLoad request) = 0;
  // Game thread, once a frame before the queue is read, with the platform's clock in seconds.
  virtual void advanceTo(double seconds) = 0;
  // Game thread, at shutdown: once it returns nothing more is posted, and later loads and clock
  // steps are ignored.
  virtual void stop() = 0;
};

}  // namespace fb
