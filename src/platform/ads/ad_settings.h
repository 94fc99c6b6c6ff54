#pragma once

// Advert settings: the three ad unit identifiers and how the built-in house-ads provider
// answers. Defaults below; a file "adverts.json" in the data folder overrides them, and
// environment variables override the file:
//
//   file key                      environment variable             default
//   "banner_ad_unit"              FRISBEE_BANNER_AD_UNIT           "house-banner"
//   "interstitial_ad_unit"        FRISBEE_INTERSTITIAL_AD_UNIT     "house-interstitial"
//   "rewarded_video_ad_unit"      FRISBEE_REWARDED_VIDEO_AD_UNIT   "house-rewarded-video"
//   "house_ads_fill"   (bool)     FRISBEE_HOUSE_ADS_FILL (0 or 1)  true
//   "house_ads_latency" (s)       FRISBEE_HOUSE_ADS_LATENCY        0.5
//   "house_ads_message"           FRISBEE_HOUSE_ADS_MESSAGE        "No fill"
//   "rewarded_video_seconds"      FRISBEE_REWARDED_VIDEO_SECONDS   5
//
// A value that does not fit is reported in the log and the previous one is kept.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/house_ad_provider.h"

namespace fb {

class DebugLog;

struct AdUnitIds {
  std::string banner = "house-banner";
  std::string interstitial = "house-interstitial";
  std::string rewardedVideo = "house-rewarded-video";
};

struct AdSettings {
  AdUnitIds adUnits;
  HouseAdAnswer houseAnswer;
  double rewardedVideoSeconds = 5.0;  // how long a rewarded video plays before the reward
};

using EnvironmentLookup = std::function<const char*(const char* name)>;

AdSettings readAdSettings(const std::optional<std::filesystem::path>& dataDir, DebugLog& log,
                          const EnvironmentLookup& environment);

}  // namespace fb
