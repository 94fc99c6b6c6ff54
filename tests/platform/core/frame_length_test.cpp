#include "platform/core/frame_length.h"

#include <gtest/gtest.h>

#include <limits>

namespace fb {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct LengthCase {
  double given;
  double realTime;  // what a measured frame of real-time play counts as
  double gameTime;  // what a requested frame of game time counts as
};

TEST(FrameLength, RealTimeCutsLongGapsAndGameTimeIsTakenWhole) {
  const LengthCase cases[] = {
      {1.0 / 60.0, 1.0 / 60.0, 1.0 / 60.0},
      {0.25, 0.25, 0.25},
      {1.0, 0.25, 1.0},
      {3600.0, 0.25, 3600.0},
      {-1.0, 0.0, 0.0},
      {kNaN, 0.0, 0.0},
      {kInfinity, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(realTimeFrame(c.given), c.realTime);
    EXPECT_EQ(gameTimeFrame(c.given), c.gameTime);
  }
}

TEST(FrameLength, LongFramesMayRunProportionallyMoreFixedSteps) {
  EXPECT_EQ(mostFixedSteps(0.0), 16);
  EXPECT_EQ(mostFixedSteps(1.0 / 60.0), 16);
  EXPECT_EQ(mostFixedSteps(0.25), 16);
  EXPECT_EQ(mostFixedSteps(1.0), 64);  // 50 steps of 0.02 s fit: a frame at --fps 1 runs all
  EXPECT_EQ(mostFixedSteps(1.0 / 3.0), 32);
}

}  // namespace
}  // namespace fb
