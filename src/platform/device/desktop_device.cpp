/*
 * Opens a web address only once admitWebAddress has let it through, and logs the opener's problem
 * if that fails.
 */
#include "platform/device/desktop_device.h"

#include "platform/device/web_address.h"
#include "platform/log/debug_log.h"

namespace fb {

// The monitor calls the probe while it is being constructed, so the probe must be ready to run by
// then.
DesktopDevice::DesktopDevice(DebugLog& log, ReachabilityMonitor::Probe probe, UrlOpener opener)
    : log_(log), monitor_(std::move(probe)), opener_(std::move(opener)) {}

void DesktopDevice::openUrl(const std::string& url) {
  if (!admitWebAddress(url, &log_)) {
    return;
  }
  if (auto problem = opener_.open(url); !problem.empty()) {
    log_.line("web address not opened: " + problem);
  }
}

}  // namespace fb
