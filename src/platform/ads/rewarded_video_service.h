#pragma once

#include <string>

#include "platform/ads/ad_handle.h"

namespace fb {

// The one rewarded-video service of the game, shared by every component that offers a video:
// each sees every event of it.
class RewardedVideoService final : public AdHandle {
 public:
  using AdHandle::AdHandle;

  void load(const AdRequest& request, const std::string& adUnitId);
  // Plays the video if one is loaded and nothing else is on screen; otherwise nothing.
  void show();
};

}  // namespace fb
