#include "platform/ads/ad_platform.h"

#include <algorithm>

namespace fb {

AdPlatform::AdPlatform(AdSettings settings, HouseAdClock clock)
    : settings_(std::move(settings)),
      house_(std::make_unique<HouseAdProvider>(queue_, settings_.houseAnswer, clock)),
      provider_(house_.get()),
      screen_(queue_, settings_.rewardedVideoSeconds),
      rewardedVideo_(*this,
                     std::make_shared<AdSlot>(AdFormat::RewardedVideo, settings_.adUnits.rewardedVideo)) {}

AdPlatform::~AdPlatform() {
  shutdown();
}

// The queue closes first, so that an answer the worker is posting right now is refused.
void AdPlatform::shutdown() {
  queue_.close();
  provider_->stop();
}

std::shared_ptr<BannerAd> AdPlatform::createBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) {
  auto slot = std::make_shared<AdSlot>(AdFormat::Banner, adUnitId);
  slot->size = size;
  slot->position = position;
  std::erase_if(banners_, [](const std::weak_ptr<AdSlot>& banner) { return banner.expired(); });
  banners_.push_back(slot);
  return std::make_shared<BannerAd>(*this, std::move(slot));
}

std::shared_ptr<InterstitialAd> AdPlatform::createInterstitial(const std::string& adUnitId) {
  return std::make_shared<InterstitialAd>(*this, std::make_shared<AdSlot>(AdFormat::Interstitial, adUnitId));
}

void AdPlatform::requestLoad(const std::shared_ptr<AdSlot>& slot, const AdRequest&) {
  ++slot->loadCalls;
  if (slot->status == AdStatus::Loaded) {
    // Someone new asks for what is already there (a rewarded-video button in a scene opened
    // again): it hears that it is ready, as the others heard before.
    queue_.post(slot, {.kind = AdEventKind::Loaded});
    return;
  }
  if (slot->status == AdStatus::Loading || slot->status == AdStatus::Showing) {
    return;  // the answer under way reaches every handler
  }
  slot->status = AdStatus::Loading;
  ++slot->loadRequests;
  provider_->load({slot, slot->format, slot->adUnitId});
}

void AdPlatform::showFullScreen(const std::shared_ptr<AdSlot>& slot) {
  screen_.show(slot);
}

void AdPlatform::frame(double unscaledTime, double unscaledDelta) {
  provider_->advanceTo(unscaledTime);
  screen_.tick(unscaledDelta);
  deliver();
}

void AdPlatform::deliver() {
  for (auto& entry : queue_.takeAll()) {
    std::shared_ptr<AdSlot> slot = entry.slot.lock();
    if (!slot) {
      continue;  // the game dropped that advert
    }
    apply(*slot, entry.event);
    slot->handlers->dispatch(entry.event);
  }
}

// What an event means for the advert, before its handlers see it.
void AdPlatform::apply(AdSlot& slot, const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
      if (slot.status == AdStatus::Loading) {
        slot.status = AdStatus::Loaded;
      }
      break;
    case AdEventKind::FailedToLoad:
      if (slot.status == AdStatus::Loading) {
        slot.status = AdStatus::Failed;
      }
      break;
    case AdEventKind::Closed:
      if (slot.format != AdFormat::Banner && slot.status == AdStatus::Showing) {
        slot.status = AdStatus::Idle;  // used up: the next advert needs a new load
      }
      break;
    default:
      break;
  }
}

std::shared_ptr<AdSlot> AdPlatform::bannerShown() const {
  for (const auto& weak : banners_) {
    auto banner = weak.lock();
    if (banner && banner->shown && banner->status == AdStatus::Loaded) {
      return banner;
    }
  }
  return nullptr;
}

void AdPlatform::drawOver(RenderFrame& frame) const {
  screen_.drawOver(frame, bannerShown().get());
}

AdScreenState AdPlatform::state() const {
  AdScreenState state;
  state.bannerVisible = bannerOnScreen();
  state.bannerLoaded = std::any_of(banners_.begin(), banners_.end(), [](const std::weak_ptr<AdSlot>& weak) {
    auto banner = weak.lock();
    return banner && banner->status == AdStatus::Loaded;
  });
  state.showing = screen_.showing();
  return state;
}

}  // namespace fb
