#include "ads/iklan_tombol_video.h"

#include "ads/rewards.h"
#include "platform/ads/rewarded_video_service.h"
#include "platform/core/engine.h"

namespace fb {

const ComponentType& IklanTombolVideo::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<IklanTombolVideo> builder("IklanTombolVideo");
    builder.field("TombolIKLAN", &IklanTombolVideo::TombolIKLAN)
        .action("TUTUPon", &IklanTombolVideo::TUTUPon);
    return offerType(builder);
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
