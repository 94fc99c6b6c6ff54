/*
 * Runs at most one full-screen advert at a time: show() fills onScreen_ and close() empties it,
 * and in between tick() counts a video down to its reward while takeInput() or act() can end it.
 * What happens is posted to the queue, and the advert's handlers hear of it when
 * AdPlatform::deliver() drains that queue. With nothing full screen, touches are tested against
 * the banner instead, and a tap there opens it through the same show(). Drawing only appends
 * elements to the frame and changes no advert state.
 */
#include "platform/ads/ad_screen.h"

#include <cmath>

#include "platform/ads/ad_event_queue.h"
#include "platform/ads/ad_slot.h"
#include "platform/render/render_frame.h"

namespace fb {
namespace {

constexpr float kBannerHeight = 50.0f;  // the smart banner's height on a portrait phone screen
constexpr float kCloseSize = 56.0f;
constexpr float kCloseMargin = 14.0f;
constexpr double kRewardAmount = 100.0;

UiDraw element(UiKind kind, glm::vec2 center, glm::vec2 size, std::string picture = {},
               glm::vec4 color = glm::vec4(1.0f)) {
  UiDraw e;
  e.kind = kind;
  e.center = center;
  e.size = size;
  e.picture = std::move(picture);
  e.color = color;
  return e;
}

UiDraw label(glm::vec2 center, glm::vec2 size, std::string text, float fontSize, glm::vec4 color) {
  UiDraw e = element(UiKind::Label, center, size, {}, color);
  e.text = std::move(text);
  e.fontSize = fontSize;
  return e;
}

// The y axis points up, so this is the top right corner: on a 400 by 800 screen the centre is (400
// - 14 - 28, 800 - 14 - 28) = (358, 758). Drawing and hit testing both use it, which keeps them in
// step.
glm::vec2 closeCenter(glm::vec2 screen) {
  return {screen.x - kCloseMargin - kCloseSize * 0.5f, screen.y - kCloseMargin - kCloseSize * 0.5f};
}

// The middle of a banner across the whole width at the top or the bottom of the screen.
glm::vec2 bannerCenter(const AdSlot& banner, glm::vec2 screen) {
  // On a screen 800 high a top banner is centred at 775 and a bottom one at 25.
  const float y = banner.position == AdPosition::Top ? screen.y - kBannerHeight * 0.5f : kBannerHeight * 0.5f;
  return {screen.x * 0.5f, y};
}

bool insideBanner(const AdSlot& banner, glm::vec2 point, glm::vec2 screen) {
  return std::abs(point.y - bannerCenter(banner, screen).y) <= kBannerHeight * 0.5f && point.x >= 0.0f &&
         point.x <= screen.x;
}

bool insideClose(glm::vec2 point, glm::vec2 screen) {
  const glm::vec2 offset = glm::abs(point - closeCenter(screen));
  return offset.x <= kCloseSize * 0.5f && offset.y <= kCloseSize * 0.5f;
}

bool isTouch(PlatformEvent::Type type) {
  return type == PlatformEvent::Type::TouchDown || type == PlatformEvent::Type::TouchMove ||
         type == PlatformEvent::Type::TouchUp;
}

}  // namespace

bool AdScreen::show(std::shared_ptr<AdSlot> slot) {
  if (onScreen_) {
    return false;
  }
  onScreen_ = std::move(slot);
  // A banner keeps its Loaded status, so AdPlatform::bannerShown() still finds it while its house
  // advert is up.
  if (onScreen_->format != AdFormat::Banner) {
    onScreen_->status = AdStatus::Showing;  // used up once closed; a banner stays
  }
  rewarded_ = false;
  closePressed_ = false;
  remaining_ = onScreen_->format == AdFormat::RewardedVideo ? videoSeconds_ : 0.0;
  // Opened is posted before Started because handlers hear events in the order they were queued.
  queue_.postHolding(onScreen_, {.kind = AdEventKind::Opened});
  if (onScreen_->format == AdFormat::RewardedVideo) {
    queue_.postHolding(onScreen_, {.kind = AdEventKind::Started});
  }
  return true;
}

// A 5 second video ticked by 0.5 earns its reward on the tenth call. The rewarded_ test stops
// later ticks from granting it again while the video stays up.
void AdScreen::tick(double unscaledSeconds) {
  if (!onScreen_ || onScreen_->format != AdFormat::RewardedVideo || rewarded_) {
    return;
  }
  remaining_ -= unscaledSeconds;
  if (remaining_ <= 0.0) {
    reward();
  }
}

void AdScreen::reward() {
  // Cleared because "watch" can come with time still left, and a long frame can take the countdown
  // below zero.
  remaining_ = 0.0;
  rewarded_ = true;
  queue_.postHolding(onScreen_,
                     {.kind = AdEventKind::Rewarded, .rewardType = "coins", .rewardAmount = kRewardAmount});
}

// Needs an advert on screen, which the callers check. The event is posted before the reset because
// it takes the slot from onScreen_; the slot's status stays Showing until deliver() applies
// Closed. The reward state is left for the next show() to reset.
void AdScreen::close() {
  queue_.postHolding(onScreen_, {.kind = AdEventKind::Closed});
  onScreen_.reset();
  closePressed_ = false;
}

std::string AdScreen::act(std::string_view action) {
  const char* now = showing();
  if (action == "watch" || action == "skip") {
    if (!now || std::string_view(now) != "rewarded") {
      return "no rewarded video is on screen";
    }
    // A video already rewarded by tick() is only closed, so the reward is not paid twice.
    // Otherwise Rewarded is queued ahead of Closed.
    if (action == "watch" && !rewarded_) {
      reward();
    }
    close();
    return "";
  }
  // Works for a video too, which then closes without a reward unless it was already earned.
  if (action == "close") {
    if (!now) {
      return "no full-screen advert is on screen";
    }
    close();
    return "";
  }
  return "action must be \"watch\", \"skip\" or \"close\"";
}

bool AdScreen::takeInput(const PlatformEvent& event, glm::vec2 screenSize,
                         const std::shared_ptr<AdSlot>& banner) {
  if (!onScreen_) {
    return takeBannerTouch(event, screenSize, banner);
  }
  if (event.type == PlatformEvent::Type::BackKey) {
    close();  // as on a phone: the back key closes the advert (a video without its reward)
    return true;
  }
  // Other events pass on to the game even while an advert covers it.
  if (!isTouch(event.type)) {
    return false;
  }
  // Closing needs the first finger to go down and lift inside the button; sliding off before
  // lifting cancels it. Other fingers do nothing here, yet their touches are still taken from the
  // game.
  if (event.type == PlatformEvent::Type::TouchDown && event.finger == 0) {
    closePressed_ = insideClose(event.position, screenSize);
  } else if (event.type == PlatformEvent::Type::TouchUp && event.finger == 0) {
    if (closePressed_ && insideClose(event.position, screenSize)) {
      close();
    }
    closePressed_ = false;
  }
  return true;
}

// The first finger's touch that begins on the banner is the banner's until it lifts; lifted on
// the banner, it opens the house advert behind it.
bool AdScreen::takeBannerTouch(const PlatformEvent& event, glm::vec2 screenSize,
                               const std::shared_ptr<AdSlot>& banner) {
  if (!isTouch(event.type) || event.finger != 0) {
    return false;
  }
  if (event.type == PlatformEvent::Type::TouchDown) {
    bannerPressed_ = banner && insideBanner(*banner, event.position, screenSize);
    return bannerPressed_;
  }
  // A touch that began elsewhere stays with the game, even when it moves or lifts over the banner.
  if (!bannerPressed_) {
    return false;
  }
  if (event.type == PlatformEvent::Type::TouchUp) {
    bannerPressed_ = false;
    // The banner is tested again because it may have been hidden, or the finger moved away, since
    // the press. The lift is still taken in that case, so the game does not get the end of a touch
    // whose start it never saw.
    if (banner && insideBanner(*banner, event.position, screenSize)) {
      show(banner);
    }
  }
  return true;
}

// A banner's opened house advert also counts as "interstitial", so act("close") accepts it.
const char* AdScreen::showing() const {
  if (!onScreen_) {
    return nullptr;
  }
  return onScreen_->format == AdFormat::RewardedVideo ? "rewarded" : "interstitial";
}

void AdScreen::drawOver(RenderFrame& frame, const AdSlot* banner) const {
  // The banner's elements go into the list ahead of the full-screen ones, which begin with a panel
  // the size of the screen.
  if (banner) {
    drawBanner(frame, *banner);
  }
  if (onScreen_) {
    drawFullScreen(frame);
  }
}

void AdScreen::drawBanner(RenderFrame& frame, const AdSlot& banner) {
  const glm::vec2 screen(frame.width, frame.height);
  // The icon and both text lines are placed from this centre, so they follow the banner to the top
  // or the bottom.
  const glm::vec2 center = bannerCenter(banner, screen);
  frame.ui.push_back(
      element(UiKind::Panel, center, {screen.x, kBannerHeight}, "white", {0.98f, 0.78f, 0.18f, 1.0f}));
  frame.ui.push_back(element(UiKind::Image, {30.0f, center.y}, {40.0f, 40.0f}, "icon_frisbee"));
  UiDraw title = label({center.x + 10.0f, center.y + 8.0f}, {screen.x - 90.0f, 22.0f}, "FRISBEE SHOOTER",
                       17.0f, {0.14f, 0.1f, 0.24f, 1.0f});
  title.shadow = false;
  frame.ui.push_back(title);
  UiDraw tagline = label({center.x + 10.0f, center.y - 11.0f}, {screen.x - 90.0f, 18.0f},
                         "Twenty levels of flying discs", 13.0f, {0.3f, 0.22f, 0.1f, 1.0f});
  tagline.shadow = false;
  tagline.bold = false;
  frame.ui.push_back(tagline);
  UiDraw tag =
      label({screen.x - 16.0f, screen.y - 10.0f}, {24.0f, 14.0f}, "Ad", 11.0f, {0.3f, 0.25f, 0.1f, 1.0f});
  tag.shadow = false;
  frame.ui.push_back(tag);
}

// Called only with an advert in onScreen_. Heights are mostly fractions of the screen, so the
// parts spread out with it.
void AdScreen::drawFullScreen(RenderFrame& frame) const {
  const glm::vec2 screen(frame.width, frame.height);
  const float midX = screen.x * 0.5f;
  const glm::vec4 light{1.0f, 1.0f, 1.0f, 1.0f};
  frame.ui.push_back(element(UiKind::Panel, screen * 0.5f, screen, "white", {0.06f, 0.08f, 0.16f, 1.0f}));
  frame.ui.push_back(
      element(UiKind::Image, {midX, screen.y * 0.5f}, {screen.x - 40.0f, screen.y * 0.55f}, "panel_dark"));
  frame.ui.push_back(
      label({60.0f, screen.y - 40.0f}, {100.0f, 24.0f}, "Advert", 16.0f, {0.7f, 0.75f, 0.9f, 1.0f}));
  frame.ui.push_back(element(UiKind::Image, {midX, screen.y * 0.64f}, {320.0f, 117.0f}, "logo"));
  frame.ui.push_back(label({midX, screen.y * 0.5f}, {screen.x - 60.0f, 40.0f},
                           "Twenty levels of flying discs", 22.0f, light));
  frame.ui.push_back(label({midX, screen.y * 0.44f}, {screen.x - 60.0f, 40.0f},
                           "Break them all for three stars!", 18.0f, {0.98f, 0.78f, 0.18f, 1.0f}));
  frame.ui.push_back(element(UiKind::Image, {midX, screen.y * 0.34f}, {90.0f, 90.0f}, "icon_frisbee"));
  if (onScreen_->format == AdFormat::RewardedVideo) {
    // Rounding up makes 4.2 seconds left read 5 and 0.1 read 1, so the count does not show 0 while
    // time remains.
    const std::string text =
        rewarded_ ? "Reward earned!" : "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_)));
    frame.ui.push_back(label({midX, screen.y * 0.2f}, {screen.x - 60.0f, 44.0f}, text, 28.0f, light));
  }
  UiDraw closeButton = element(UiKind::Button, closeCenter(screen), {kCloseSize, kCloseSize}, "button_round");
  closeButton.text = "X";
  closeButton.fontSize = 26.0f;
  // Follows the press, not the finger: the button stays pressed while the finger slides off, until
  // it lifts.
  closeButton.pressed = closePressed_;
  frame.ui.push_back(closeButton);
}

}  // namespace fb
