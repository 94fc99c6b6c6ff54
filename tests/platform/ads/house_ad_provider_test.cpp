// The house-ads provider answers each load on its worker thread after the latency asked for,
// with a fill or a failure and its message.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/ads/ad_platform.h"

namespace fb {
namespace {

// Records what adverts report while the tests move the platform's clock or let the worker run in
// real time. A load takes the answer set at the time of asking, and its event reaches the handlers
// during a later frame. Kinds and messages are added in pairs, so one index fits both lists.
struct Heard {
  std::vector<AdEventKind> kinds;
  std::vector<std::string> messages;
};

// The caller must keep the returned subscription, as the handler goes with it, and heard must
// outlive it because it is captured by reference.
AdSubscription listen(AdHandle& advert, Heard& heard, AdEventKind kind) {
  return advert.on(kind, [&heard](const AdEvent& event) {
    heard.kinds.push_back(event.kind);
    heard.messages.push_back(event.message);
  });
}

TEST(HouseAdProvider, PacedByTheGameALoadIsAnsweredOnceItsLatencyHasPassed) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  auto advert = platform.createInterstitial("unit");
  Heard heard;
  auto subscription = listen(*advert, heard, AdEventKind::Loaded);
  // Sets the clock to 1.0 before the load, so with the default latency of 0.5 s the answer is due
  // at 1.5: not at 1.49, but at exactly 1.5.
  platform.frame(1.0, 0.0);
  advert->load(AdRequestBuilder().build());
  platform.frame(1.49, 0.49);
  EXPECT_TRUE(heard.kinds.empty());
  EXPECT_FALSE(advert->isLoaded());
  platform.frame(1.5, 0.01);
  EXPECT_EQ(heard.kinds, std::vector<AdEventKind>{AdEventKind::Loaded});
  EXPECT_TRUE(advert->isLoaded());
}

TEST(HouseAdProvider, AFailureCarriesTheMessageAndLaterLoadsTakeTheNewAnswer) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  platform.setHouseAnswer({false, 0.2, "the house is closed"});
  auto first = platform.createInterstitial("unit");
  Heard heard;
  auto failed = listen(*first, heard, AdEventKind::FailedToLoad);
  first->load(AdRequestBuilder().build());
  platform.setHouseAnswer({true, 0.0, ""});  // the first load keeps its answer
  auto second = platform.createInterstitial("unit");
  auto loaded = listen(*second, heard, AdEventKind::Loaded);
  second->load(AdRequestBuilder().build());
  platform.frame(0.1, 0.1);
  platform.frame(0.3, 0.2);
  // Answers come by due time, not by order of asking: the second load is due at once and arrives
  // in the frame at 0.1, the first is due at 0.2 and arrives in the frame at 0.3.
  EXPECT_EQ(heard.kinds, (std::vector<AdEventKind>{AdEventKind::Loaded, AdEventKind::FailedToLoad}));
  EXPECT_EQ(heard.messages[1], "the house is closed");
  EXPECT_EQ(first->slot().status, AdStatus::Failed);
}

// Both calls are counted, but the second joins the load under way, so there is one request and one
// Loaded event.
TEST(HouseAdProvider, ALoadWhileOneIsUnderWayAsksTheProviderOnce) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  auto advert = platform.createInterstitial("unit");
  Heard heard;
  auto subscription = listen(*advert, heard, AdEventKind::Loaded);
  advert->load(AdRequestBuilder().build());
  advert->load(AdRequestBuilder().build());
  platform.frame(1.0, 1.0);
  EXPECT_EQ(heard.kinds.size(), 1u);
  EXPECT_EQ(advert->slot().loadRequests, 1);
  EXPECT_EQ(advert->slot().loadCalls, 2);
}

TEST(HouseAdProvider, InRealTimeTheWorkerAnswersOnItsOwn) {
  AdSettings settings;
  settings.houseAnswer.latency = 0.05;
  AdPlatform platform(settings, HouseAdClock::RealTime);
  auto advert = platform.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  advert->load(AdRequestBuilder().build());
  // A generous limit for a 0.05 s latency: on a slow machine the loop just goes on, and if no
  // answer comes the test fails instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!advert->isLoaded() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    platform.frame(0.0, 0.0);  // the game thread only reads the queue
  }
  EXPECT_TRUE(advert->isLoaded());
}

// Has no expectations: it passes by ending. Destroying the platform must wake the worker and not
// wait out the 600 s.
TEST(HouseAdProvider, StopsWithLoadsStillUnanswered) {
  AdPlatform platform(AdSettings{}, HouseAdClock::RealTime);
  auto advert = platform.createInterstitial("unit");
  // Set before the load, since a load keeps the answer in force when it was asked for.
  platform.setHouseAnswer({true, 600.0, ""});
  advert->load(AdRequestBuilder().build());
}

}  // namespace
}  // namespace fb
