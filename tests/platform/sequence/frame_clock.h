#pragma once

#include "platform/sequence/sequence.h"

namespace fb::test_support {

// Drives a scheduler as the engine's loop does: the scaled time is advanced and handed to the
// scheduler at the start of each frame, and due sequences resume at its end.
class FrameClock {
 public:
  FrameClock(SequenceScheduler& scheduler, double framesPerSecond, double timeScale)
      : scheduler_(scheduler), step_(timeScale / framesPerSecond) {}

  void frame() {
    ++frame_;
    now_ += step_;
    scheduler_.setNow(now_);
    scheduler_.resumeDue();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      frame();
    }
  }
  // Frames run so far; sequences started before the first frame began at frame 0.
  int current() const { return frame_; }

 private:
  SequenceScheduler& scheduler_;
  double step_;
  double now_ = 0.0;
  int frame_ = 0;
};

// Counts its own destruction, to show that a destroyed frame ran its locals' destructors.
struct DestructionProbe {
  explicit DestructionProbe(int* destroyed) : destroyed_(destroyed) {}
  DestructionProbe(const DestructionProbe&) = delete;
  DestructionProbe& operator=(const DestructionProbe&) = delete;
  ~DestructionProbe() { ++*destroyed_; }
  int* destroyed_;
};

}  // namespace fb::test_support
