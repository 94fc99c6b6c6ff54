/*
 * Checks on which frame a wait ends for different frame rates, time scales and lengths. Each case
 * runs some frames, starts one sequence that waits several times in turn, and compares the frames
 * on which it woke with the expected ones. The frames come from the FrameClock, whose time is a
 * running sum, so the cases also cover rounding that builds up over many frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "frame_clock.h"
#include "platform/sequence/sequence.h"

namespace fb {
namespace {

using test_support::FrameClock;

constexpr double kForever = std::numeric_limits<double>::infinity();
// Cannot clash with a real entry, because frame numbers do not go below zero.
constexpr int kNever = -1;

// Records, for each wait in turn, the frame on which it ended.
Sequence waitInTurn(std::vector<double> waits, const FrameClock* clock, std::vector<int>* endFrames) {
  for (double seconds : waits) {
    // The next wait begins on the frame where this one ended, so part frames are not carried over.
    co_await wait(seconds);
    endFrames->push_back(clock->current());
  }
}

struct TimingCase {
  std::string name;
  double framesPerSecond;
  double timeScale;
  int startFrame;  // frames run before the sequence starts
  std::vector<double> waits;
  std::vector<int> endFrames;  // counted from startFrame; kNever ends the list
};

std::ostream& operator<<(std::ostream& out, const TimingCase& timing) {
  return out << timing.name;
}

class WaitTiming : public ::testing::TestWithParam<TimingCase> {};

// Expects the sequence to be left running exactly when its last wait can never end.
TEST_P(WaitTiming, EndsOnTheFrameWhoseScaledTimeReachesTheWait) {
  const TimingCase& timing = GetParam();
  SequenceScheduler scheduler;
  SequenceOwner owner;
  FrameClock clock(scheduler, timing.framesPerSecond, timing.timeScale);
  clock.frames(timing.startFrame);

  std::vector<int> endFrames;
  scheduler.start(owner, waitInTurn(timing.waits, &clock, &endFrames));
  // Runs at least 1200 frames and at least 60 beyond the last expected end, so a late or extra
  // wake is seen too. LongWaits ends at 8430 and so runs 8490 frames.
  int framesToRun = 1200;
  for (int frame : timing.endFrames) {
    framesToRun = std::max(framesToRun, frame + 60);
  }
  clock.frames(framesToRun);

  std::vector<int> expected;
  for (int frame : timing.endFrames) {
    if (frame != kNever) {
      expected.push_back(timing.startFrame + frame);
    }
  }
  EXPECT_EQ(endFrames, expected);
  // A case needs at least one end frame, since back() reads the last.
  // ZeroWaitsEvenWhileTimeStandsStill has three entries for three waits, but the last is kNever,
  // so one sequence is still running.
  bool finished = timing.endFrames.size() == timing.waits.size() && timing.endFrames.back() != kNever;
  EXPECT_EQ(owner.running(), finished ? 0u : 1u);
  EXPECT_EQ(scheduler.alive(), owner.running());
}

// The expected frame is the wait times the frame rate divided by the time scale, rounded up: 0.5 s
// at 144 fps and scale 0.2 gives 360. Waits of 0.02 s take 1.2 frames, so the first ends on frame
// 2 and the second, begun there, on frame 4. Zero, negative and NaN waits end on the next frame.
INSTANTIATE_TEST_SUITE_P(
    Frames, WaitTiming,
    ::testing::Values(
        TimingCase{"OneSecondAt60fps", 60, 1.0, 0, {1.0}, {60}},
        TimingCase{"StepsOfOneSecond", 60, 1.0, 0, {1.0, 1.0, 1.0}, {60, 120, 180}},
        TimingCase{"SlowMotion", 60, 0.2, 0, {1.0}, {300}},
        TimingCase{"SlowMotionAt144fps", 144, 0.2, 0, {0.5}, {360}},
        TimingCase{"HalfSecondAt30fps", 30, 1.0, 0, {0.5}, {15}},
        TimingCase{"OneFrame", 60, 1.0, 0, {1.0 / 60.0, 1.0 / 60.0}, {1, 2}},
        TimingCase{"PartFramesEndOnTheNextWholeFrame", 60, 1.0, 0, {0.02, 0.02}, {2, 4}},
        TimingCase{"LateInALongSession", 60, 1.0, 100000, {1.0, 0.25}, {60, 75}},
        TimingCase{"LongWaits", 60, 1.0, 0, {40.0, 0.5, 100.0}, {2400, 2430, 8430}},
        TimingCase{"LongWaitInSlowMotion", 60, 0.2, 0, {10.0}, {3000}},
        TimingCase{"TimeStandsStill", 60, 0.0, 0, {1.0}, {kNever}},
        TimingCase{"ZeroWaitsEvenWhileTimeStandsStill", 60, 0.0, 0, {0.0, 0.0, 1.0}, {1, 2, kNever}},
        TimingCase{"NegativeWaitIsTheNextFrame", 60, 1.0, 0, {-1.0, 0.0}, {1, 2}},
        TimingCase{
            "NotANumberIsTheNextFrame", 60, 1.0, 0, {std::numeric_limits<double>::quiet_NaN(), 1.0}, {1, 61}},
        TimingCase{"ForeverNeverEnds", 60, 1.0, 0, {kForever}, {kNever}}),
    [](const ::testing::TestParamInfo<TimingCase>& param) { return param.param.name; });

}  // namespace
}  // namespace fb
