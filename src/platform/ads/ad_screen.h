#pragma once

// What the advert platform draws over the game: the banner at the top, and a full-screen
// advert (a house advert for this game with a close button) or a rewarded video (the same,
// with a countdown before the reward). While a full-screen advert is up it takes every touch.
// Game thread only; what happens on it is posted to the event queue like any provider event.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/window/platform_event.h"

namespace fb {

class AdEventQueue;
struct AdSlot;
struct RenderFrame;

class AdScreen {
 public:
  AdScreen(AdEventQueue& queue, double videoSeconds) : queue_(queue), videoSeconds_(videoSeconds) {}

  // Puts the advert on screen and reports it opened (a video also started); false when another
  // full-screen advert is already up.
  bool show(std::shared_ptr<AdSlot> slot);
  // Real time passes for the video's countdown; its end reports the reward.
  void tick(double unscaledSeconds);
  // "watch": the video plays to its end (the reward if not yet given), then closes; "skip": the
  // video closes (no reward unless already given); "close": the full-screen advert closes.
  // The problem, or empty.
  std::string act(std::string_view action);
  // A touch while a full-screen advert is up is the advert's: a tap on its close button closes
  // it, and so does the back key. A tap on the banner on screen (if any) opens its house advert
  // full screen. True when the event was taken.
  bool takeInput(const PlatformEvent& event, glm::vec2 screenSize, const std::shared_ptr<AdSlot>& banner);
  // "interstitial", "rewarded" or null.
  const char* showing() const;
  double secondsToReward() const { return remaining_; }

  // The banner on screen, if any, and the full-screen advert, if any.
  void drawOver(RenderFrame& frame, const AdSlot* banner) const;

 private:
  bool takeBannerTouch(const PlatformEvent& event, glm::vec2 screenSize,
                       const std::shared_ptr<AdSlot>& banner);
  void reward();
  void close();
  static void drawBanner(RenderFrame& frame, const AdSlot& banner);
  void drawFullScreen(RenderFrame& frame) const;

  AdEventQueue& queue_;
  double videoSeconds_;
  std::shared_ptr<AdSlot> onScreen_;
  double remaining_ = 0.0;
  bool rewarded_ = false;
  bool closePressed_ = false;
  bool bannerPressed_ = false;  // the first finger went down on the banner
};

}  // namespace fb
