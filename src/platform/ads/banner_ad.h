#pragma once

#include "platform/ads/ad_handle.h"

namespace fb {

// A banner: drawn by the platform at its position while it is shown and loaded.
class BannerAd final : public AdHandle {
 public:
  using AdHandle::AdHandle;

  // Both cost nothing when the banner is already in that state.
  void show() { slot_->shown = true; }
  void hide() { slot_->shown = false; }
  bool shown() const { return slot_->shown; }
  bool visible() const { return slot_->shown && isLoaded(); }
};

}  // namespace fb
