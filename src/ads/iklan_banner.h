#pragma once

#include <memory>
#include <vector>

#include "platform/ads/banner_ad.h"
#include "platform/core/component.h"

namespace fb {

// Lives for the whole run: one smart banner at the top, shown in the scenes with build numbers
// 1, 2 and 3 and hidden in every other.
class IklanBanner : public ComponentOf<IklanBanner> {
 public:
  static const ComponentType& describe();

  void created() override;
  void start() override;
  void update() override;

  std::shared_ptr<BannerAd> bannerView;

 private:
  void RequestBanner();

  std::vector<AdSubscription> handlers_;
};

}  // namespace fb
