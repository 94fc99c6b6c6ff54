/*
 * Builds the component type on first use; offerType puts the advert reference ahead of TombolVO
 * and appends the ShowRewardsVideo action.
 */
#include "ads/iklan_bonus_vo.h"

#include "platform/ads/rewarded_video_service.h"

namespace fb {

const ComponentType& IklanBonusVo::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<IklanBonusVo> builder("IklanBonusVo");
    builder.field("TombolVO", &IklanBonusVo::TombolVO);
    return offerType(builder);
  }();
  return type;
}

}  // namespace fb
