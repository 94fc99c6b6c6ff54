#pragma once

#include <string>

namespace fb {

// What an advert reports to the game. Banners report loaded, failed to load, opened and closed;
// full-screen adverts also leaving application; the rewarded video also started and rewarded.
enum class AdEventKind { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, LeavingApplication };

struct AdEvent {
  AdEventKind kind = AdEventKind::Loaded;
  std::string message{};     // FailedToLoad: why the load failed
  std::string rewardType{};  // Rewarded: what the provider says was earned
  double rewardAmount = 0.0;
};

const char* adEventName(AdEventKind kind);

}  // namespace fb
