// The desktop loop's pacing and its frame-rate readout, on made-up clocks.

#include <gtest/gtest.h>

#include "app/fps_meter.h"
#include "app/frame_pacer.h"

namespace fb {
namespace {

// Runs `frames` frames that each take `work` seconds, sleeping as the pacer says; the start times.
std::vector<double> paced(FramePacer& pacer, int frames, double work) {
  std::vector<double> starts;
  double now = 0.0;
  for (int i = 0; i < frames; ++i) {
    now += pacer.sleepBefore(now);
    starts.push_back(now);
    now += work;
  }
  return starts;
}

TEST(FramePacer, LeavesAFramePacedByTheDisplayAlone) {
  FramePacer pacer(60);
  double now = 0.0;
  for (int i = 0; i < 120; ++i, now += 1.0 / 60.0) {
    EXPECT_EQ(pacer.sleepBefore(now), 0.0) << "frame " << i;
  }
}

TEST(FramePacer, HoldsFastFramesJustUnderTheDisplayRate) {
  struct Case {
    int refreshRate;
    double expectedGap;
  };
  for (const Case c : {Case{60, 0.95 / 60}, Case{144, 0.95 / 144}, Case{0, 0.95 / 60}}) {
    FramePacer pacer(c.refreshRate);
    const auto starts = paced(pacer, 50, 0.001);
    for (std::size_t i = 1; i < starts.size(); ++i) {
      EXPECT_NEAR(starts[i] - starts[i - 1], c.expectedGap, 1e-9) << c.refreshRate << " Hz, frame " << i;
    }
  }
}

TEST(FramePacer, ASlowFrameIsNotFollowedByABurst) {
  FramePacer pacer(60);
  paced(pacer, 5, 0.001);
  double now = 1.0;  // long after: one frame took most of a second
  EXPECT_EQ(pacer.sleepBefore(now), 0.0);
  now += 0.001;
  EXPECT_NEAR(pacer.sleepBefore(now), pacer.gap() - 0.001, 1e-9) << "pacing resumes from the late frame";
}

TEST(FpsMeter, CountsFramesOverHalfSecondWindows) {
  FpsMeter meter;
  EXPECT_EQ(meter.value(), 0.0f);
  double now = 0.0;
  for (int i = 0; i <= 33; ++i, now += 1.0 / 60.0) {
    meter.frameShown(now);
  }
  EXPECT_NEAR(meter.value(), 60.0f, 0.5f);
  for (int i = 0; i < 10; ++i) {
    now += 0.1;
    meter.frameShown(now);
  }
  EXPECT_NEAR(meter.value(), 10.0f, 0.5f);
}

}  // namespace
}  // namespace fb
