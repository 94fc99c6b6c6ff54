/*
 * Adds two ways of hiding the advert button to the shared rewarded-video offer: earning the
 * reward, which leaves the flag raised, and the close action, which drops it.
 */
#include "ads/iklan_tombol_video.h"

#include "ads/rewards.h"
#include "platform/ads/rewarded_video_service.h"
#include "platform/core/game.h"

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
  game().hide(TombolIKLAN);
}

void IklanTombolVideo::TUTUPon() {
  // The flag is static, so clearing it here clears it for the whole process.
  Rewards::RewardsON = false;
  game().hide(TombolIKLAN);
}

}  // namespace fb
