#pragma once

#include "ads/rewarded_video_offer.h"

namespace fb {

// The rewarded-video offer whose button stays up after the video (pressing it does nothing
// until the next video is ready).
class IklanBonusVo : public RewardedVideoOffer {
 public:
  static const ComponentType& describe();
  const ComponentType& type() const override { return describe(); }

  ObjectRef TombolVO;  // the advert button

 protected:
  ObjectRef advertButton() const override { return TombolVO; }
};

}  // namespace fb
