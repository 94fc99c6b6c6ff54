// Handlers are withdrawn with their subscription, also by a handler during a dispatch.

#include "platform/ads/ad_handlers.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace fb {
namespace {

// Registers handlers on a shared list and dispatches events straight to it, with no platform or
// queue between. A subscription's lifetime decides whether its handler is still called.
TEST(AdHandlers, AnEndedSubscriptionIsNotCalled) {
  auto handlers = std::make_shared<AdHandlers>();
  int calls = 0;
  {
    // The subscription lives only in this block, so the first dispatch counts and the second finds
    // no handler.
    AdSubscription subscription = handlers->add(AdEventKind::Closed, [&](const AdEvent&) { ++calls; });
    handlers->dispatch({.kind = AdEventKind::Closed});
  }
  handlers->dispatch({.kind = AdEventKind::Closed});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(handlers->count(), 0u);
}

TEST(AdHandlers, AHandlerThatWithdrawsAnotherDuringADispatchStopsItThen) {
  auto handlers = std::make_shared<AdHandlers>();
  std::vector<int> order;
  // Optional, so that the first handler can end this subscription from inside the dispatch; it is
  // filled only after that handler has captured it by reference.
  std::optional<AdSubscription> second;
  AdSubscription first = handlers->add(AdEventKind::Loaded, [&](const AdEvent&) {
    order.push_back(1);
    second.reset();
  });
  second = handlers->add(AdEventKind::Loaded, [&](const AdEvent&) { order.push_back(2); });
  AdSubscription other = handlers->add(AdEventKind::Opened, [&](const AdEvent&) { order.push_back(3); });
  handlers->dispatch({.kind = AdEventKind::Loaded});
  EXPECT_EQ(order, std::vector<int>{1});
}

TEST(AdHandlers, ASubscriptionOutlivingItsAdvertEndsQuietly) {
  AdSubscription subscription;
  {
    auto handlers = std::make_shared<AdHandlers>();
    subscription = handlers->add(AdEventKind::Loaded, [](const AdEvent&) {});
    EXPECT_FALSE(subscription.ended());
  }
  // The list went with its block, so the subscription must notice this itself and still be
  // destroyed without harm at the end of the test.
  EXPECT_TRUE(subscription.ended());
}

}  // namespace
}  // namespace fb
