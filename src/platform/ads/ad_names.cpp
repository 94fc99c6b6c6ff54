/*
 * Turns advert events, formats and statuses into fixed lower-case texts. The switches have no
 * default branch, so a compiler that checks enum switches can point at an enumerator left out,
 * while a value that matches no case falls through to "unknown" instead of null. The results are
 * string literals, so callers may keep the pointers and must not free them.
 */
#include "platform/ads/ad_event.h"
#include "platform/ads/ad_field.h"
#include "platform/ads/ad_slot.h"

namespace fb {

const char* adEventName(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::Loaded:
      return "loaded";
    case AdEventKind::FailedToLoad:
      return "failed to load";
    case AdEventKind::Opened:
      return "opened";
    case AdEventKind::Started:
      return "started";
    case AdEventKind::Rewarded:
      return "rewarded";
    case AdEventKind::Closed:
      return "closed";
    case AdEventKind::LeavingApplication:
      return "leaving application";
  }
  return "unknown";
}

const char* adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::RewardedVideo:
      return "rewarded";
  }
  return "unknown";
}

const char* adStatusName(AdStatus status) {
  switch (status) {
    case AdStatus::Idle:
      return "idle";
    case AdStatus::Loading:
      return "loading";
    case AdStatus::Loaded:
      return "loaded";
    case AdStatus::Failed:
      return "failed";
    case AdStatus::Showing:
      return "showing";
  }
  return "unknown";
}

}  // namespace fb
