/*
 * Adds the advert component types to the registry, so that it knows each by its description;
 * RewardedVideoOffer is abstract and has no entry of its own.
 */
#include "ads/register_ads_components.h"

#include "ads/iklan_banner.h"
#include "ads/iklan_bonus_vo.h"
#include "ads/iklan_full_screen.h"
#include "ads/iklan_tombol_video.h"
#include "ads/rewards.h"
#include "platform/core/component_registry.h"

namespace fb {

void registerAdsComponents(ComponentRegistry& registry) {
  registry.add(IklanBanner::describe());
  registry.add(IklanFullScreen::describe());
  registry.add(IklanBonusVo::describe());
  registry.add(IklanTombolVideo::describe());
  registry.add(Rewards::describe());
}

}  // namespace fb
