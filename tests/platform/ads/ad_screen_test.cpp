// What the platform puts on screen: the full-screen advert with its close button and the
// rewarded video with its countdown, and the touches they take from the game.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ads/ad_platform.h"
#include "platform/render/render_frame.h"

namespace fb {
namespace {

// Drives the advert platform with a hand-moved clock and made-up touches, then checks what it
// shows, draws and reports. A load is answered in a later frame, and a test shows the advert,
// advances time and taps. The platform's answer to each touch tells whether it kept the touch or
// left it to the game. Points are in screen units with y growing upwards, so the top edge is at
// 800.
constexpr glm::vec2 kScreen{420.0f, 800.0f};
constexpr glm::vec2 kClose{378.0f, 758.0f};  // the close button's middle, top right

// Starts each test with a loaded rewarded video: the default latency is 0.5 s and the constructor
// steps 1 s. Loaded is not among the kinds listened to, so heard_ is still empty when the test
// body begins.
class AdScreenTest : public ::testing::Test {
 protected:
  AdScreenTest() {
    for (AdEventKind kind :
         {AdEventKind::Opened, AdEventKind::Started, AdEventKind::Rewarded, AdEventKind::Closed}) {
      subscriptions_.push_back(
          platform_.rewardedVideo().on(kind, [this](const AdEvent& e) { heard_.push_back(e.kind); }));
    }
    platform_.rewardedVideo().load(AdRequestBuilder().build(), "unit");
    step(1.0);
  }

  // Moves the clock first, so the frame gets the new time together with the step that led to it.
  void step(double seconds) { platform_.frame(now_ += seconds, seconds); }
  // Both halves are sent before the results are joined, so a refused press is still followed by
  // its release. True means that the platform took both.
  bool tap(glm::vec2 point) {
    const bool down = platform_.takeInput({PlatformEvent::Type::TouchDown, 0, point}, kScreen);
    const bool up = platform_.takeInput({PlatformEvent::Type::TouchUp, 0, point}, kScreen);
    return down && up;
  }

  AdPlatform platform_{AdSettings{}, HouseAdClock::PacedByGame};
  std::vector<AdSubscription> subscriptions_;
  std::vector<AdEventKind> heard_;
  double now_ = 0.0;
};

TEST_F(AdScreenTest, TheVideoRewardsAfterItsCountdownAndTheCloseButtonClosesIt) {
  platform_.rewardedVideo().show();
  EXPECT_STREQ(platform_.state().showing, "rewarded");
  step(4.0);
  EXPECT_EQ(heard_, (std::vector<AdEventKind>{AdEventKind::Opened, AdEventKind::Started}));
  // The countdown is 5 s by default: 4.0 s is too early, 4.0 + 1.1 = 5.1 s is past it.
  step(1.1);
  EXPECT_EQ(heard_.back(), AdEventKind::Rewarded);
  EXPECT_TRUE(tap({100.0f, 400.0f}));  // taken, but not the close button
  EXPECT_STREQ(platform_.state().showing, "rewarded");
  EXPECT_TRUE(tap(kClose));
  // The handlers hear of the closing in a frame, so one is run before looking at heard_.
  step(0.1);
  EXPECT_EQ(heard_.back(), AdEventKind::Closed);
  EXPECT_EQ(platform_.state().showing, nullptr);
  EXPECT_FALSE(platform_.rewardedVideo().isLoaded());  // used up
  EXPECT_FALSE(tap(kClose));                           // the game has its touches back
}

TEST_F(AdScreenTest, TheBackKeyClosesTheVideoWithoutItsReward) {
  platform_.rewardedVideo().show();
  // Only 1 s of the 5 s has passed when the back key comes, so Closed follows Started with no
  // Rewarded between them.
  step(1.0);
  EXPECT_TRUE(platform_.takeInput({PlatformEvent::Type::BackKey}, kScreen));
  step(0.1);
  EXPECT_EQ(heard_,
            (std::vector<AdEventKind>{AdEventKind::Opened, AdEventKind::Started, AdEventKind::Closed}));
}

TEST_F(AdScreenTest, OnlyOneFullScreenAdvertAtATime) {
  auto interstitial = platform_.createInterstitial("unit");
  interstitial->load(AdRequestBuilder().build());
  step(1.0);
  platform_.rewardedVideo().show();
  // Refused while the video is up, and a refused show does not use up the loaded advert.
  interstitial->show();
  EXPECT_STREQ(platform_.state().showing, "rewarded");
  EXPECT_TRUE(interstitial->isLoaded());
}

TEST_F(AdScreenTest, TheAdvertIsDrawnOverTheGameWithACloseButtonAndTheCountdown) {
  platform_.rewardedVideo().show();
  // 5 - 1.5 = 3.5 s are left, which the countdown shows as 4, not 3.
  step(1.5);
  RenderFrame frame;
  platform_.drawOver(frame);
  bool closeButton = false;
  bool countdown = false;
  for (const UiDraw& element : frame.ui) {
    closeButton = closeButton || (element.kind == UiKind::Button && element.text == "X");
    countdown = countdown || element.text == "Reward in 4";
  }
  EXPECT_TRUE(closeButton);
  EXPECT_TRUE(countdown);
}

// The banner is 50 high, so at the top of the 800-high screen it covers 750 to 800: a tap at 775
// hits it and one at 700 misses.
TEST(AdBanner, ATapOnTheBannerOpensItsHouseAdvertAndTheCloseButtonReturns) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  auto banner = platform.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  std::vector<AdEventKind> heard;
  std::vector<AdSubscription> subscriptions;
  for (AdEventKind kind : {AdEventKind::Opened, AdEventKind::Closed}) {
    subscriptions.push_back(banner->on(kind, [&heard](const AdEvent& e) { heard.push_back(e.kind); }));
  }
  banner->load(AdRequestBuilder().build());
  platform.frame(1.0, 1.0);
  auto tap = [&platform](glm::vec2 point) {
    const bool down = platform.takeInput({PlatformEvent::Type::TouchDown, 0, point}, kScreen);
    const bool up = platform.takeInput({PlatformEvent::Type::TouchUp, 0, point}, kScreen);
    return down && up;
  };
  // Already loaded, but not shown yet: a load alone gives the banner no touches.
  EXPECT_FALSE(tap({210.0f, 775.0f})) << "a hidden banner takes no touch";
  banner->show();
  EXPECT_FALSE(tap({210.0f, 700.0f})) << "below the banner the touch is the game's";
  EXPECT_TRUE(tap({210.0f, 775.0f}));
  // The advert opened by the banner is full-screen and is reported under the interstitial's name,
  // though its events go to the banner's handlers.
  EXPECT_STREQ(platform.state().showing, "interstitial");
  EXPECT_TRUE(tap(kClose));
  platform.frame(1.1, 0.1);
  EXPECT_EQ(heard, (std::vector<AdEventKind>{AdEventKind::Opened, AdEventKind::Closed}));
  EXPECT_TRUE(banner->visible()) << "the banner stays";
}

TEST(AdBanner, ABottomBannerIsDrawnAndTappedAtTheBottom) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  auto banner = platform.createBanner("unit", AdSize::SmartBanner, AdPosition::Bottom);
  banner->load(AdRequestBuilder().build());
  banner->show();
  platform.frame(1.0, 1.0);
  RenderFrame frame;
  platform.drawOver(frame);
  // Stops the test here if nothing was drawn, as front() on an empty list is undefined.
  ASSERT_FALSE(frame.ui.empty());
  // A middle at 25 puts the 50-high banner right on the bottom edge, from 0 to 50.
  EXPECT_FLOAT_EQ(frame.ui.front().center.y, 25.0f);
  EXPECT_FALSE(platform.takeInput({PlatformEvent::Type::TouchDown, 0, {210.0f, 775.0f}}, kScreen));
  EXPECT_TRUE(platform.takeInput({PlatformEvent::Type::TouchDown, 0, {210.0f, 20.0f}}, kScreen));
}

TEST(AdBanner, IsDrawnOnlyWhileShownAndLoaded) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  auto banner = platform.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  // Showing before loading is allowed: the wish is remembered, and the banner appears once the
  // load has been answered.
  banner->show();
  EXPECT_FALSE(platform.state().bannerVisible);
  banner->load(AdRequestBuilder().build());
  platform.frame(1.0, 1.0);
  EXPECT_TRUE(platform.state().bannerVisible);
  banner->show();  // again: nothing changes
  EXPECT_TRUE(banner->visible());
  banner->hide();
  banner->hide();
  RenderFrame frame;
  platform.drawOver(frame);
  EXPECT_TRUE(frame.ui.empty());
  // Hiding does not unload the banner; only the drawing stops.
  EXPECT_TRUE(platform.state().bannerLoaded);
}

}  // namespace
}  // namespace fb
