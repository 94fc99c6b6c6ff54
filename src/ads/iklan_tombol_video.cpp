#include "ads/iklan_tombol_video.h"

#include "ads/rewards.h"
#include "platform/ads/ad_field.h"
#include "platform/ads/rewarded_video_service.h"
#include "platform/core/engine.h"

namespace fb {

const ComponentType& IklanTombolVideo::describe() {
  static const ComponentType type = [] {
    ComponentType built = ComponentTypeBuilder<IklanTombolVideo>("IklanTombolVideo")
                              .field("TombolIKLAN", &IklanTombolVideo::TombolIKLAN)
                              .action("ShowRewardsVideo", &IklanTombolVideo::ShowRewardsVideo)
                              .action("TUTUPon", &IklanTombolVideo::TUTUPon)
                              .build();
    built.fields.insert(
        built.fields.begin(),
        adField<IklanTombolVideo>("rewardBasedVideo", [](const IklanTombolVideo& c) -> const AdHandle* {
          return c.rewardedVideoBasedOn();
        }));
    return built;
  }();
  return type;
}

void IklanTombolVideo::rewarded() {
  engine().hide(TombolIKLAN);
}

void IklanTombolVideo::TUTUPon() {
  Rewards::RewardsON = false;
  engine().hide(TombolIKLAN);
}

}  // namespace fb
