// Advert events cross from any thread to the game thread on one queue: all of them, once each,
// in the order in which they were posted, and handled only on the game thread.

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "platform/ads/ad_platform.h"

namespace fb {
namespace {

// CI size; by hand, raise to 100000 per thread for a longer soak.
constexpr int kThreads = 8;
constexpr int kEventsPerThread = 2000;

TEST(AdEventQueue, EventsFromManyThreadsArriveOnceEachInOrderOnTheGameThread) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  RewardedVideoService& service = platform.rewardedVideo();
  const std::thread::id gameThread = std::this_thread::get_id();
  std::map<int, std::vector<int>> seen;  // thread -> sequence numbers, in arrival order
  int offThread = 0;
  AdSubscription subscription = service.on(AdEventKind::Rewarded, [&](const AdEvent& event) {
    offThread += std::this_thread::get_id() != gameThread;
    seen[static_cast<int>(event.rewardAmount)].push_back(std::stoi(event.rewardType));
  });

  const std::weak_ptr<AdSlot> slot = service.eventTarget();
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&platform, slot, t] {
      for (int i = 0; i < kEventsPerThread; ++i) {
        platform.queue().post(slot, {.kind = AdEventKind::Rewarded,
                                     .rewardType = std::to_string(i),
                                     .rewardAmount = static_cast<double>(t)});
      }
    });
  }
  // Frames go on while the posters post.
  double time = 0.0;
  while (!posters.empty()) {
    platform.frame(time += 0.016, 0.016);
    if (platform.queue().empty()) {
      for (auto& poster : posters) {
        poster.join();
      }
      posters.clear();
    }
  }
  platform.frame(time + 0.016, 0.016);

  EXPECT_EQ(offThread, 0);
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kThreads));
  for (const auto& [thread, order] : seen) {
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kEventsPerThread)) << "thread " << thread;
    for (int i = 0; i < kEventsPerThread; ++i) {
      ASSERT_EQ(order[i], i) << "thread " << thread;
    }
  }
}

TEST(AdEventQueue, AnAdvertDroppedByTheGameIsNotTold) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  int heard = 0;
  {
    auto advert = platform.createInterstitial("unit");
    AdSubscription subscription = advert->on(AdEventKind::Loaded, [&](const AdEvent&) { ++heard; });
    advert->load(AdRequestBuilder().build());
  }
  platform.frame(1.0, 1.0);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace fb
