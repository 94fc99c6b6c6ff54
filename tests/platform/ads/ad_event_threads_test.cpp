// The advert event queue under load from several threads at once, sized for ThreadSanitizer
// (`PRESET=tsan scripts/test -R AdEventThreads`) as much as for the count: every event posted
// reaches its handlers once, each poster's events in the order it posted them, always on the
// game thread, while the game thread goes on taking frames; and the provider's worker answers
// a long stream of loads in the order they were asked for.
//
// FRISBEE_AD_EVENTS=N sets the events per poster (CI size below; 1000000 by hand).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/ad_platform.h"

namespace fb {
namespace {

constexpr int kPosters = 8;
constexpr int kCiEventsPerPoster = 40000;  // 8 x 40,000 = 320,000 events

int eventsPerPoster() {
  const char* text = std::getenv("FRISBEE_AD_EVENTS");
  const int asked = text ? std::atoi(text) : 0;
  return asked > 0 ? asked : kCiEventsPerPoster;
}

// What the game thread saw: per poster, the sequence numbers in arrival order.
struct Arrivals {
  explicit Arrivals(int posters) : numbers(static_cast<std::size_t>(posters)) {}
  std::vector<std::vector<int>> numbers;
  std::thread::id gameThread = std::this_thread::get_id();
  long offGameThread = 0;
  long secondHandlerCalls = 0;

  void record(const AdEvent& event) {
    offGameThread += std::this_thread::get_id() != gameThread;
    numbers.at(static_cast<std::size_t>(event.rewardAmount)).push_back(std::stoi(event.rewardType));
  }
};

AdEvent numbered(int poster, int number) {
  return {.kind = AdEventKind::Rewarded,
          .rewardType = std::to_string(number),
          .rewardAmount = static_cast<double>(poster)};
}

// Posters alternate between the two ways of posting, as provider answers (weak) and screen
// happenings (holding the advert) do.
void post(AdEventQueue& queue, const std::shared_ptr<AdSlot>& slot, int poster, int number) {
  if (number % 2 == 0) {
    queue.post(slot, numbered(poster, number));
  } else {
    queue.postHolding(slot, numbered(poster, number));
  }
}

// The first `count` numbers, each once, in order.
void expectEveryNumberOnceInOrder(const std::vector<int>& numbers, int count, int poster) {
  ASSERT_EQ(numbers.size(), static_cast<std::size_t>(count)) << "poster " << poster;
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(numbers[static_cast<std::size_t>(i)], i) << "poster " << poster;
  }
}

TEST(AdEventThreads, EveryEventOfManyPostersReachesItsHandlersOnceInOrderOnTheGameThread) {
  const int perPoster = eventsPerPoster();
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  auto advert = platform.createInterstitial("unit");
  Arrivals arrivals(kPosters);
  AdSubscription first =
      advert->on(AdEventKind::Rewarded, [&](const AdEvent& event) { arrivals.record(event); });
  AdSubscription second =
      advert->on(AdEventKind::Rewarded, [&](const AdEvent&) { ++arrivals.secondHandlerCalls; });

  // The advert is shared with the posters as the screen shares what it shows.
  const std::shared_ptr<AdSlot> slot = advert->eventTarget().lock();
  std::atomic<int> finished = 0;
  std::vector<std::thread> posters;
  for (int poster = 0; poster < kPosters; ++poster) {
    posters.emplace_back([&, poster] {
      for (int number = 0; number < perPoster; ++number) {
        post(platform.queue(), slot, poster, number);
      }
      finished.fetch_add(1);
    });
  }
  double time = 0.0;
  long frames = 0;
  while (finished.load() < kPosters) {
    platform.frame(time += 0.016, 0.016);
    ++frames;
  }
  for (std::thread& poster : posters) {
    poster.join();
  }
  platform.frame(time + 0.016, 0.016);

  EXPECT_EQ(arrivals.offGameThread, 0);
  EXPECT_EQ(arrivals.secondHandlerCalls, static_cast<long>(kPosters) * perPoster);
  for (int poster = 0; poster < kPosters; ++poster) {
    expectEveryNumberOnceInOrder(arrivals.numbers[static_cast<std::size_t>(poster)], perPoster, poster);
  }
  EXPECT_TRUE(platform.queue().empty());
  RecordProperty("frames", std::to_string(frames));
  RecordProperty("events", std::to_string(static_cast<long>(kPosters) * perPoster));
}

// The worker answers loads asked for in real time while the game thread keeps asking and taking
// Shutdown while the posters are in full flow: what is queued then is dropped unheard, every post
// from then on is refused (and lets its advert go), nothing reaches a handler afterwards, and a
// load under way is never answered. What was heard before is still each event once, in order.
TEST(AdEventThreads, AtShutdownQueuedEventsAreDroppedUnheardAndLaterPostsRefused) {
  const int perPoster = eventsPerPoster();
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  auto advert = platform.createInterstitial("unit");
  auto loading = platform.createInterstitial("loading");
  Arrivals arrivals(kPosters);
  bool shutDown = false;
  long heardAfterShutdown = 0;
  AdSubscription rewarded = advert->on(AdEventKind::Rewarded, [&](const AdEvent& event) {
    heardAfterShutdown += shutDown;
    arrivals.record(event);
  });
  AdSubscription loaded = loading->on(AdEventKind::Loaded, [&](const AdEvent&) { heardAfterShutdown += 1; });
  platform.setHouseAnswer({true, 600.0, ""});
  loading->load(AdRequestBuilder().build());  // answered ten minutes on, were it not for the shutdown

  const std::shared_ptr<AdSlot> slot = advert->eventTarget().lock();
  struct Tally {
    int accepted = 0;
    int refused = 0;
    int acceptedAfterARefusal = 0;
  };
  std::vector<Tally> tallies(kPosters);  // each poster writes its own
  std::atomic<int> pastHalf = 0;
  std::atomic<bool> shutDownSeen = false;
  std::vector<std::thread> posters;
  for (int poster = 0; poster < kPosters; ++poster) {
    posters.emplace_back([&, poster] {
      Tally& tally = tallies[static_cast<std::size_t>(poster)];
      auto postOne = [&](int number) {
        const bool taken = number % 2 == 0 ? platform.queue().post(slot, numbered(poster, number))
                                           : platform.queue().postHolding(slot, numbered(poster, number));
        tally.accepted += taken;
        tally.refused += !taken;
        tally.acceptedAfterARefusal += taken && tally.refused > 0;
      };
      for (int number = 0; number < perPoster; ++number) {
        postOne(number);
        pastHalf.fetch_add(number == perPoster / 2);
      }
      while (!shutDownSeen.load()) {
        std::this_thread::yield();
      }
      postOne(perPoster);  // surely late
    });
  }
  // The clock stands still until the shutdown, however many frames the posters take.
  while (pastHalf.load() < kPosters) {
    platform.frame(0.0, 0.0);
  }
  platform.shutdown();
  shutDown = true;
  shutDownSeen.store(true);
  double time = 0.0;
  for (int frame = 0; frame < 100; ++frame) {
    platform.frame(time += 10.0, 10.0);
  }
  for (std::thread& poster : posters) {
    poster.join();
  }
  platform.frame(time + 1000.0, 1.0);

  EXPECT_EQ(heardAfterShutdown, 0);
  EXPECT_EQ(arrivals.offGameThread, 0);
  long heard = 0;
  long refused = 0;
  for (int poster = 0; poster < kPosters; ++poster) {
    const Tally& tally = tallies[static_cast<std::size_t>(poster)];
    const auto& numbers = arrivals.numbers[static_cast<std::size_t>(poster)];
    EXPECT_EQ(tally.accepted + tally.refused, perPoster + 1) << "poster " << poster;
    EXPECT_EQ(tally.acceptedAfterARefusal, 0) << "poster " << poster;
    EXPECT_GE(tally.refused, 1) << "poster " << poster;
    EXPECT_LE(numbers.size(), static_cast<std::size_t>(tally.accepted)) << "poster " << poster;
    expectEveryNumberOnceInOrder(numbers, static_cast<int>(numbers.size()), poster);
    heard += static_cast<long>(numbers.size());
    refused += tally.refused;
  }
  EXPECT_GT(heard, 0);
  EXPECT_TRUE(platform.queue().empty());
  EXPECT_EQ(slot.use_count(), 2) << "the test's and the advert's own: no dropped entry holds it";
  EXPECT_EQ(loading->slot().status, AdStatus::Loading);
  RecordProperty("heard", std::to_string(heard));
  RecordProperty("refused", std::to_string(refused));
}

// The worker answers loads asked for in real time while the game thread keeps asking and taking
// the answers: each load once, in the order of asking (no latency: answer times rise with the
// asking).
TEST(AdEventThreads, TheHouseWorkerAnswersALongStreamOfLoadsOnceEachInOrder) {
  const int loads = eventsPerPoster() * 2;
  AdEventQueue queue;
  std::vector<std::shared_ptr<AdSlot>> slots;
  for (int i = 0; i < 16; ++i) {
    slots.push_back(std::make_shared<AdSlot>(AdFormat::Interstitial, "unit" + std::to_string(i)));
  }
  std::vector<int> answeredSlots;
  auto take = [&] {
    for (auto& entry : queue.takeAll()) {
      const auto slot = entry.slot.lock();
      ASSERT_TRUE(slot);
      EXPECT_EQ(entry.event.kind, AdEventKind::Loaded);
      answeredSlots.push_back(std::stoi(slot->adUnitId.substr(4)));
    }
  };
  {
    HouseAdProvider provider(queue, HouseAdAnswer{true, 0.0, ""}, HouseAdClock::RealTime);
    for (int i = 0; i < loads; ++i) {
      const auto& slot = slots[static_cast<std::size_t>(i) % slots.size()];
      provider.load({slot, slot->format, slot->adUnitId});
      if (i % 1000 == 0) {
        take();
      }
    }
    while (provider.answered() < static_cast<std::uint64_t>(loads)) {
      take();
      std::this_thread::yield();
    }
  }
  take();
  ASSERT_EQ(answeredSlots.size(), static_cast<std::size_t>(loads));
  for (int i = 0; i < loads; ++i) {
    ASSERT_EQ(answeredSlots[static_cast<std::size_t>(i)], i % static_cast<int>(slots.size())) << "load " << i;
  }
}

}  // namespace
}  // namespace fb
