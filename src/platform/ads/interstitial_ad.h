#pragma once

#include "platform/ads/ad_handle.h"

namespace fb {

// A full-screen advert: shown once, over the game, until the player closes it.
class InterstitialAd final : public AdHandle {
 public:
  using AdHandle::AdHandle;

  // Covers the screen if the advert is loaded and nothing else is on screen; otherwise nothing.
  void show();
};

}  // namespace fb
