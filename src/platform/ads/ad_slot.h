#pragma once

// The state behind one advert object (a banner, a full-screen advert, the rewarded-video
// service). Only the game thread reads or changes it; the provider's worker refers to it
// weakly, so an advert dropped by the game is simply not answered.

#include <memory>
#include <string>

#include "platform/ads/ad_handlers.h"

namespace fb {

enum class AdFormat { Banner, Interstitial, RewardedVideo };
enum class AdStatus { Idle, Loading, Loaded, Failed, Showing };

enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

struct AdSlot {
  explicit AdSlot(AdFormat slotFormat, std::string unit = {})
      : format(slotFormat), adUnitId(std::move(unit)) {}

  AdFormat format;
  std::string adUnitId;
  std::shared_ptr<AdHandlers> handlers = std::make_shared<AdHandlers>();
  AdStatus status = AdStatus::Idle;
  int loadRequests = 0;  // loads handed to the provider
  int loadCalls = 0;     // loads asked for by the game, including those already under way

  // Banners only.
  AdSize size = AdSize::SmartBanner;
  AdPosition position = AdPosition::Top;
  bool shown = false;  // the game asked to show it (it is drawn once loaded)
};

const char* adFormatName(AdFormat format);

}  // namespace fb
