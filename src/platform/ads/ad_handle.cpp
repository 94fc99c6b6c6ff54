/*
 * Forwards an advert's load request to the platform with its shared slot.
 */
#include "platform/ads/ad_handle.h"

#include "platform/ads/ad_platform.h"

namespace fb {

void AdHandle::load(const AdRequest& request) {
  platform_.requestLoad(slot_, request);
}

}  // namespace fb
