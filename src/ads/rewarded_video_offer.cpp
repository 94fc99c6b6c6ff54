/*
 * Runs the load, show, reward and reload cycle on the shared video service. start() makes the
 * first request, and each Closed event leads back to RequestRewardedVideo(), which keeps one video
 * after another coming.
 */
#include "ads/rewarded_video_offer.h"

#include "ads/rewards.h"
#include "platform/ads/ad_platform.h"
#include "platform/core/game.h"
#include "platform/log/debug_log.h"

namespace fb {

void RewardedVideoOffer::start() {
  RequestRewardedVideo();
}

void RewardedVideoOffer::RequestRewardedVideo() {
  AdPlatform& ads = game().ads();
  // Set before registerHandlers(), which subscribes through this pointer.
  rewardBasedVideo = &ads.rewardedVideo();
  // Requests repeat after every close; without this check each would add six more handlers, and
  // one event would be handled several times.
  if (handlers_.empty()) {
    registerHandlers();
  }
  rewardBasedVideo->load(AdRequestBuilder().build(), ads.adUnits().rewardedVideo);
}

void RewardedVideoOffer::registerHandlers() {
  DebugLog& log = game().log();
  auto on = [this](AdEventKind kind, AdHandlers::Handler handler) {
    handlers_.push_back(rewardBasedVideo->on(kind, std::move(handler)));
  };
  on(AdEventKind::Loaded, [this, &log](const AdEvent&) {
    game().show(advertButton());
    log.line("IKLAN SIAP ");
  });
  on(AdEventKind::FailedToLoad, [&log](const AdEvent& event) {
    log.line("HandleRewardBasedVideoFailedToLoad event received with message: " + event.message);
  });
  on(AdEventKind::Opened,
     [&log](const AdEvent&) { log.line("HandleRewardBasedVideoOpened event received"); });
  on(AdEventKind::Started,
     [&log](const AdEvent&) { log.line("HandleRewardBasedVideoStarted event received"); });
  on(AdEventKind::Rewarded, [this](const AdEvent&) {
    Rewards::RewardsON = true;  // the amount is the menu's to pay
    rewarded();
  });
  on(AdEventKind::Closed, [this](const AdEvent&) { RequestRewardedVideo(); });
}

void RewardedVideoOffer::ShowRewardsVideo() {
  // The pointer is null until start() has run; a press before a video is loaded does nothing.
  if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
    rewardBasedVideo->show();
  }
}

}  // namespace fb
