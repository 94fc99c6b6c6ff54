#pragma once

// The debug-log lines of the banner and full-screen advert handlers; both components write the
// same texts.

#include <string>
#include <vector>

#include "platform/ads/ad_handle.h"

namespace fb {

class DebugLog;

// Registers, in order, a handler that writes its line for each event kind given.
void logAdvertEvents(AdHandle& advert, DebugLog& log, std::initializer_list<AdEventKind> kinds,
                     std::vector<AdSubscription>& into);

}  // namespace fb
