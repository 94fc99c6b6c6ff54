#pragma once

// The device of the desktop game: reachability from the operating system (polled off the game
// thread), web addresses opened with the desktop's opener, and the resolution and quit requests
// the window loop follows.

#include <memory>

#include "platform/device/device.h"
#include "platform/device/reachability_monitor.h"
#include "platform/device/url_opener.h"

namespace fb {

class DesktopDevice final : public Device {
 public:
  DesktopDevice(DebugLog& log, ReachabilityMonitor::Probe probe, UrlOpener opener = UrlOpener());

  void requestResolution(int width, int height, bool fullscreen) override {
    format_ = {width, height, fullscreen};
  }
  void quit() override { quit_ = true; }
  void openUrl(const std::string& url) override;
  Reachability reachability() override { return monitor_.current(); }
  ScreenFormat requestedFormat() const override { return format_; }
  bool quitAsked() const override { return quit_; }

 private:
  DebugLog& log_;
  ReachabilityMonitor monitor_;
  UrlOpener opener_;
  ScreenFormat format_;
  bool quit_ = false;
};

}  // namespace fb
