/*
 * Keeps one banner across scene changes and decides its visibility from the current scene's build
 * index. start() makes the banner and requests its content; update() then uses it without a null
 * check, so start() has to come first.
 */
#include "ads/iklan_banner.h"

#include "ads/advert_log_lines.h"
#include "platform/ads/ad_field.h"
#include "platform/ads/ad_platform.h"
#include "platform/core/game.h"

namespace fb {

const ComponentType& IklanBanner::describe() {
  static const ComponentType type = [] {
    ComponentType built = ComponentTypeBuilder<IklanBanner>("IklanBanner").build();
    built.fields.push_back(
        adField<IklanBanner>("bannerView", [](const IklanBanner& c) { return c.bannerView.get(); }));
    return built;
  }();
  return type;
}

void IklanBanner::created() {
  game().keepAcrossScenes(self());
}

void IklanBanner::start() {
  RequestBanner();
}

// Every frame, changed or not: the banner takes a repeated show or hide at no cost.
void IklanBanner::update() {
  const int build = game().buildIndex();
  if (build == 1 || build == 2 || build == 3) {
    bannerView->show();
  } else {
    bannerView->hide();
  }
}

void IklanBanner::RequestBanner() {
  AdPlatform& ads = game().ads();
  bannerView = ads.createBanner(ads.adUnits().banner, AdSize::SmartBanner, AdPosition::Top);
  // Subscribed before load(), so that neither a Loaded nor a FailedToLoad event can come before
  // its handler.
  logAdvertEvents(*bannerView, game().log(),
                  {AdEventKind::Loaded, AdEventKind::FailedToLoad, AdEventKind::Opened, AdEventKind::Closed},
                  handlers_);
  bannerView->load(AdRequestBuilder().build());
}

}  // namespace fb
