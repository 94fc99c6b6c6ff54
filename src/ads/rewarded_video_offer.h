#pragma once

// What both rewarded-video components share: they ask the one shared rewarded-video service
// for a video when their scene starts and after every close, show their advert button once a
// video is ready, play it on the button's press and raise the reward flag when it is earned.
// Each registers its handlers once and withdraws them when it is destroyed, so every event
// reaches every living component exactly once.

#include <vector>

#include "platform/ads/ad_field.h"
#include "platform/ads/ad_handlers.h"
#include "platform/core/component.h"

namespace fb {

class RewardedVideoService;

class RewardedVideoOffer : public Component {
 public:
  void start() override;

  void ShowRewardsVideo();

  RewardedVideoService* rewardedVideoBasedOn() const { return rewardBasedVideo; }

 protected:
  // The scene object of the advert button.
  virtual ObjectRef advertButton() const = 0;
  // After the flag is raised.
  virtual void rewarded() {}

  RewardedVideoService* rewardBasedVideo = nullptr;

 private:
  void RequestRewardedVideo();
  void registerHandlers();

  std::vector<AdSubscription> handlers_;
};

// The type of a rewarded-video component: its advert reference first, then the fields and
// actions of `builder`, then the advert button's action.
template <typename T>
ComponentType offerType(ComponentTypeBuilder<T>& builder) {
  ComponentType built = builder.action("ShowRewardsVideo", &T::ShowRewardsVideo).build();
  built.fields.insert(built.fields.begin(), adField<T>("rewardBasedVideo", [](const T& c) -> const AdHandle* {
                        return c.rewardedVideoBasedOn();
                      }));
  return built;
}

}  // namespace fb
