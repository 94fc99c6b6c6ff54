#pragma once

#include "ads/rewarded_video_offer.h"

namespace fb {

// The rewarded-video offer whose button goes once the reward is earned, with a close action
// that clears the reward flag.
class IklanTombolVideo : public RewardedVideoOffer {
 public:
  static const ComponentType& describe();
  const ComponentType& type() const override { return describe(); }

  void TUTUPon();

  ObjectRef TombolIKLAN;  // the advert button

 protected:
  ObjectRef advertButton() const override { return TombolIKLAN; }
  void rewarded() override;
};

}  // namespace fb
