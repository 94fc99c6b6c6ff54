/*
 * Passes the advert's slot to the platform's full-screen display, but only once it is loaded.
 */
#include "platform/ads/interstitial_ad.h"

#include "platform/ads/ad_platform.h"

namespace fb {

void InterstitialAd::show() {
  if (isLoaded()) {
    platform_.showFullScreen(slot_);
  }
}

}  // namespace fb
