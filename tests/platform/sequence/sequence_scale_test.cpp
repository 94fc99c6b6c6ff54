#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "frame_clock.h"
#include "platform/sequence/frame_pool.h"
#include "platform/sequence/sequence.h"

namespace fb {
namespace {

using test_support::DestructionProbe;
using test_support::FrameClock;

constexpr double kFrame = 1.0 / 60.0;

// Wakes every `periodFrames` frames, `phaseFrames` after its start, counting its wakes.
Sequence pulse(int phaseFrames, int periodFrames, int* wakes, int* destroyed) {
  DestructionProbe probe(destroyed);
  co_await wait(phaseFrames * kFrame);
  for (;;) {
    ++*wakes;
    co_await wait(periodFrames * kFrame);
  }
}

// Bounded by 2 * alive + 64 after each resumeDue().
bool queueIsSwept(const SequenceScheduler& scheduler) {
  return scheduler.queuedEntries() <= 2 * scheduler.alive() + 64;
}

TEST(SequenceScale, FiftyThousandAliveResumeWhenDueAndEndWithTheirOwners) {
  constexpr int kCount = 50000;
  constexpr int kPeriod = 100;
  SequenceScheduler scheduler;
  std::array<SequenceOwner, 2> owners;
  int wakes = 0;
  int destroyed = 0;
  for (int i = 0; i < kCount; ++i) {
    scheduler.start(owners[i % 2], pulse(1 + i % kPeriod, kPeriod, &wakes, &destroyed));
  }
  EXPECT_EQ(scheduler.alive(), std::size_t{kCount});
  EXPECT_EQ(owners[0].running(), std::size_t{kCount / 2});

  FrameClock clock(scheduler, 60.0, 1.0);
  clock.frames(10);
  EXPECT_EQ(wakes, kCount / kPeriod * 10);

  owners[0].cancelAll();
  EXPECT_EQ(destroyed, kCount / 2);
  EXPECT_EQ(scheduler.alive(), std::size_t{kCount / 2});
  wakes = 0;
  clock.frames(kPeriod);
  EXPECT_EQ(wakes, kCount / 2);
  EXPECT_TRUE(queueIsSwept(scheduler));

  owners[1].cancelAll();
  clock.frame();
  EXPECT_EQ(destroyed, kCount);
  EXPECT_EQ(scheduler.alive(), 0u);
  EXPECT_TRUE(queueIsSwept(scheduler));
}

Sequence shortLived(double seconds, int* destroyed) {
  DestructionProbe probe(destroyed);
  co_await wait(seconds);
  co_await wait(seconds);
}

struct ChurnCase {
  const char* name;
  double timeScale;
  int replaceOwnerEvery;  // uses of an owner
};

// A new sequence every frame for five simulated minutes, while owners are ended with their
// sequences waiting (each use of an owner comes 60 frames after the previous one). Nothing the scheduler or
// the frame pool holds may grow, whether the waits end (time runs) or pile up until they are cancelled (time
// stands still).
TEST(SequenceScale, ANewSequenceEveryFrameKeepsEverythingBounded) {
  constexpr int kFrames = 18000;
  constexpr int kOwners = 60;
  constexpr double kStepSeconds = 0.75;
  constexpr std::size_t kLifetimeFrames = 90;  // two steps at 60 frames per second
  for (ChurnCase churn : {ChurnCase{"running", 1.0, 3}, ChurnCase{"paused", 0.0, 1}}) {
    SCOPED_TRACE(churn.name);
    detail::FramePool::releaseCached();
    SequenceScheduler scheduler;
    std::array<std::unique_ptr<SequenceOwner>, kOwners> owners;
    for (auto& owner : owners) {
      owner = std::make_unique<SequenceOwner>();
    }
    FrameClock clock(scheduler, 60.0, churn.timeScale);
    int destroyed = 0;
    std::size_t mostAlive = 0;
    std::size_t mostCached = 0;

    for (int frame = 0; frame < kFrames; ++frame) {
      auto& owner = owners[static_cast<std::size_t>(frame % kOwners)];
      if ((frame / kOwners) % churn.replaceOwnerEvery == 0) {
        owner = std::make_unique<SequenceOwner>();
      }
      scheduler.start(*owner, shortLived(kStepSeconds, &destroyed));
      clock.frame();
      ASSERT_TRUE(queueIsSwept(scheduler)) << "frame " << frame;
      mostAlive = std::max(mostAlive, scheduler.alive());
      mostCached = std::max(mostCached, detail::FramePool::cachedBlocks());
    }

    EXPECT_LE(mostAlive, kLifetimeFrames + 1);
    EXPECT_LE(mostCached, kLifetimeFrames + 1);
    EXPECT_EQ(static_cast<std::size_t>(destroyed) + scheduler.alive(), std::size_t{kFrames});
  }
}

}  // namespace
}  // namespace fb
