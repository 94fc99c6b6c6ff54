/*
 * Holds one interstitial ready and shows it when a stored counter and the current scene allow it.
 * start() resolves the counter's key and requests the first advert; update() tests the conditions
 * each frame, and showing an advert resets the counter and requests a replacement.
 */
#include "ads/iklan_full_screen.h"

#include <algorithm>

#include "ads/advert_log_lines.h"
#include "platform/ads/ad_field.h"
#include "platform/ads/ad_platform.h"
#include "platform/core/game.h"
#include "platform/log/debug_log.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

constexpr int kLevelsBetweenAdverts = 3;
constexpr int kLoadingScene = 2;

}  // namespace

const ComponentType& IklanFullScreen::describe() {
  static const ComponentType type = [] {
    ComponentType built = ComponentTypeBuilder<IklanFullScreen>("IklanFullScreen").build();
    built.fields.push_back(adField<IklanFullScreen>(
        "interstitial", [](const IklanFullScreen& c) { return c.interstitial.get(); }));
    return built;
  }();
  return type;
}

void IklanFullScreen::start() {
  game().keepAcrossScenes(self());
  playonKey_ = game().store().key(keys::Playon);
  RequestInterstitial();
}

void IklanFullScreen::update() {
  ProgressStore& store = game().store();
  // With a count of 2 nothing is shown even in scene 2; from 3 on the advert appears there as soon
  // as it is loaded.
  if (interstitial->isLoaded() && store.getInt(playonKey_) >= kLevelsBetweenAdverts &&
      game().buildIndex() == kLoadingScene) {
    interstitial->show();
    // Without this reset the replacement would be shown as soon as it loaded in the same scene.
    store.setInt(playonKey_, 0);
    RequestInterstitial();
  } else {
    game().log().line("Interstitial is not ready yet.");
  }
}

void IklanFullScreen::RequestInterstitial() {
  AdPlatform& ads = game().ads();
  // Without this sweep the list would grow by five subscriptions with every advert.
  std::erase_if(handlers_, [](const AdSubscription& handler) { return handler.ended(); });
  interstitial = ads.createInterstitial(ads.adUnits().interstitial);
  logAdvertEvents(*interstitial, game().log(),
                  {AdEventKind::Loaded, AdEventKind::FailedToLoad, AdEventKind::Opened, AdEventKind::Closed,
                   AdEventKind::LeavingApplication},
                  handlers_);
  interstitial->load(AdRequestBuilder().build());
}

}  // namespace fb
