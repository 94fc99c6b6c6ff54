#include "ads/iklan_bonus_vo.h"

#include "platform/ads/ad_field.h"
#include "platform/ads/rewarded_video_service.h"

namespace fb {

const ComponentType& IklanBonusVo::describe() {
  static const ComponentType type = [] {
    ComponentType built = ComponentTypeBuilder<IklanBonusVo>("IklanBonusVo")
                              .field("TombolVO", &IklanBonusVo::TombolVO)
                              .action("ShowRewardsVideo", &IklanBonusVo::ShowRewardsVideo)
                              .build();
    built.fields.insert(
        built.fields.begin(),
        adField<IklanBonusVo>("rewardBasedVideo", [](const IklanBonusVo& c) -> const AdHandle* {
          return c.rewardedVideoBasedOn();
        }));
    return built;
  }();
  return type;
}

}  // namespace fb
