#pragma once

#include <memory>
#include <vector>

#include "platform/ads/interstitial_ad.h"
#include "platform/core/component.h"
#include "platform/store/progress_store.h"

namespace fb {

// Lives for the whole run: shows a full-screen advert in the loading scene (build number 2)
// once three levels have been cleared of every frisbee since the last one, then asks for the
// next advert at once.
class IklanFullScreen : public ComponentOf<IklanFullScreen> {
 public:
  static const ComponentType& describe();

  void start() override;
  void update() override;

  std::shared_ptr<InterstitialAd> interstitial;

 private:
  void RequestInterstitial();

  StoreKey playonKey_;
  // The handlers of every advert asked for, also of those replaced while still on screen, whose
  // close is logged too; those of adverts that are gone end by themselves.
  std::vector<AdSubscription> handlers_;
};

}  // namespace fb
