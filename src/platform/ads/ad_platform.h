#pragma once

// The advertising platform the game's advert components talk to: banners, full-screen
// adverts and the one shared rewarded-video service, loaded from a provider (the built-in
// house-ads provider) and drawn by the platform over the game. Provider answers and screen
// happenings cross to the game thread on one queue; frame() hands them to the adverts' handlers
// in arrival order, between frame steps. Everything but the queue is game-thread only.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_event_queue.h"
#include "platform/ads/ad_screen.h"
#include "platform/ads/ad_settings.h"
#include "platform/ads/banner_ad.h"
#include "platform/ads/house_ad_provider.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/rewarded_video_service.h"

namespace fb {

struct RenderFrame;

struct AdScreenState {
  bool bannerVisible = false;     // a banner is on screen (shown and loaded)
  bool bannerLoaded = false;      // a banner has loaded
  const char* showing = nullptr;  // "interstitial", "rewarded" or null
};

class AdPlatform {
 public:
  AdPlatform(AdSettings settings, HouseAdClock clock);
  ~AdPlatform();
  AdPlatform(const AdPlatform&) = delete;
  AdPlatform& operator=(const AdPlatform&) = delete;

  const AdUnitIds& adUnits() const { return settings_.adUnits; }

  std::shared_ptr<BannerAd> createBanner(const std::string& adUnitId, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId);
  RewardedVideoService& rewardedVideo() { return rewardedVideo_; }

  // Once a frame on the game thread: the provider's clock, the video countdown, then every
  // queued event to its advert's handlers.
  void frame(double unscaledTime, double unscaledDelta);
  // A touch taken by an advert (a full-screen one, or a tap on the banner) does not reach the
  // game.
  bool takeInput(const PlatformEvent& event, glm::vec2 screenSize) {
    return screen_.takeInput(event, screenSize, bannerShown());
  }
  void drawOver(RenderFrame& frame) const;

  // The script mode: how later loads are answered, and the player's hand on the advert.
  void setHouseAnswer(HouseAdAnswer answer) { house_->setAnswer(std::move(answer)); }
  std::string act(std::string_view action) { return screen_.act(action); }
  AdScreenState state() const;
  AdEventQueue& queue() { return queue_; }
  // Game thread, before the game's components go (the destructor does it too): the queue closes,
  // dropping what it holds unheard, and the provider stops. Later events reach nobody; later
  // loads are not answered.
  void shutdown();
  const AdScreen& screen() const { return screen_; }

  // Used by the advert objects.
  void requestLoad(const std::shared_ptr<AdSlot>& slot, const AdRequest& request);
  void showFullScreen(const std::shared_ptr<AdSlot>& slot);

 private:
  void deliver();
  static void apply(AdSlot& slot, const AdEvent& event);
  bool bannerOnScreen() const { return bannerShown() != nullptr; }
  std::shared_ptr<AdSlot> bannerShown() const;

  AdSettings settings_;
  AdEventQueue queue_;
  std::unique_ptr<HouseAdProvider> house_;
  AdProvider* provider_;
  AdScreen screen_;
  RewardedVideoService rewardedVideo_;
  std::vector<std::weak_ptr<AdSlot>> banners_;
};

}  // namespace fb
