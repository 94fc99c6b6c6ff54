#pragma once

// Frame pacing of the desktop loop when the display does not pace it. With vsync, presenting
// already waits for the display, frames arrive a full period apart and the pacer never asks for
// a sleep. Without it (no vsync, a hidden or occluded window) frames would come as fast as the
// GPU draws them and burn a core; the pacer then asks for a sleep that keeps them just under the
// display's rate. Times are seconds of the loop's own clock.

namespace fb {

class FramePacer {
 public:
  // `refreshRate` in Hz; 0 or less means the display does not say, and 60 is assumed.
  explicit FramePacer(int refreshRate) : gap_(0.95 / (refreshRate > 0 ? refreshRate : 60)) {}

  // Called when a frame starts, at `now`: the seconds to sleep before starting it. A loop that
  // fell behind is not made to catch up.
  double sleepBefore(double now) {
    const double wait = started_ ? last_ + gap_ - now : 0.0;
    started_ = true;
    last_ = wait > 0.0 ? now + wait : now;
    return wait > 0.0 ? wait : 0.0;
  }

  double gap() const { return gap_; }

 private:
  double gap_;
  double last_ = 0.0;
  bool started_ = false;
};

}  // namespace fb
