/*
 * Subscribes logging handlers to an advert, one per requested event kind, and hands the
 * subscriptions to the caller's vector; when an event fires, its handler looks up the fixed text
 * for it and writes that to the log.
 */
#include "ads/advert_log_lines.h"

#include "platform/log/debug_log.h"

namespace fb {
namespace {

std::string lineFor(const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
      return "HandleAdLoaded event received";
    case AdEventKind::FailedToLoad:
      return "HandleFailedToReceiveAd event received with message: " + event.message;
    case AdEventKind::Opened:
      return "HandleAdOpened event received";
    case AdEventKind::Closed:
      return "HandleAdClosed event received";
    case AdEventKind::LeavingApplication:
      return "HandleAdLeavingApplication event received";
    case AdEventKind::Started:
    case AdEventKind::Rewarded:
      break;
  }
  // Reached for Started and Rewarded, which have no text here.
  return {};
}

}  // namespace

void logAdvertEvents(AdHandle& advert, DebugLog& log, std::initializer_list<AdEventKind> kinds,
                     std::vector<AdSubscription>& into) {
  for (AdEventKind kind : kinds) {
    // The handler holds the log by reference, so the log must outlive the subscription.
    into.push_back(advert.on(kind, [&log](const AdEvent& event) { log.line(lineFor(event)); }));
  }
}

}  // namespace fb
