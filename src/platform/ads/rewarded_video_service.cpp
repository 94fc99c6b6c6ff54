#include "platform/ads/rewarded_video_service.h"

#include "platform/ads/ad_platform.h"

namespace fb {

void RewardedVideoService::load(const AdRequest& request, const std::string& adUnitId) {
  // The unit of a video already under way or ready stays the one it was asked for with.
  if (slot_->status != AdStatus::Loading && slot_->status != AdStatus::Loaded) {
    slot_->adUnitId = adUnitId;
  }
  AdHandle::load(request);
}

void RewardedVideoService::show() {
  if (isLoaded()) {
    platform_.showFullScreen(slot_);
  }
}

}  // namespace fb
