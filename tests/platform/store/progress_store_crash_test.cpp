/*
 * Kills a process at random moments while it writes progress and checks that the next start finds
 * a usable file. In each round the parent forks a child that plays on from the frame the file
 * holds, waits 2 to 100 ms, kills it, and reopens the same file. The file is kept between rounds,
 * so lastFrame also shows whether progress saved earlier has gone backwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "temp_folder.h"

namespace fb {
namespace {

// Four keys written together every frame: any state the file holds must satisfy these relations.
struct Counters {
  std::int32_t frame = 0;
  std::int32_t doubled = 0;
  std::int32_t negated = 0;
  float half = 0.0f;
};

Counters read(ProgressStore& store) {
  return {store.getInt("Frame"), store.getInt("Doubled"), store.getInt("Negated"), store.getFloat("Half")};
}

// The child's game loop: continues from what the file holds, with a fake clock racing ahead so
// the writer gets a batch every 20 frames. It runs until killed.
[[noreturn]] void playUntilKilled(const std::filesystem::path& file) {
  // If the test process dies first, the kernel kills the child too, which would otherwise play on
  // until giveUp.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  DebugLog log;
  ProgressStore store(log, file);
  const StoreKey frame = store.key("Frame");
  const StoreKey doubled = store.key("Doubled");
  const StoreKey negated = store.key("Negated");
  const StoreKey half = store.key("Half");
  std::int32_t n = store.getInt(frame);
  double seconds = 0.0;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < giveUp) {
    ++n;
    store.setInt(frame, n);
    store.setInt(doubled, 2 * n);
    store.setInt(negated, -n);
    store.setFloat(half, static_cast<float>(n) * 0.5f);
    seconds += 0.05;
    store.tick(seconds);
  }
  // Reached when no kill came within 10 seconds. The parent then sees a normal exit and fails the
  // round. _exit skips the exit handlers inherited from the test process.
  _exit(0);
}

TEST(ProgressStoreCrash, KilledAtAnyMomentReopensWithAConsistentPrefix) {
  test::TempFolder folder;
  const std::filesystem::path file = folder / "progress.db";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> lifetimeMs(2, 100);
  std::int32_t lastFrame = 0;

  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      playUntilKilled(file);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(lifetimeMs(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so that it cannot still be writing when the parent opens the
    // file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << " status " << status;

    DebugLog log;
    ProgressStore store(log, file);
    EXPECT_FALSE(store.setAsideFile()) << "round " << round;
    EXPECT_TRUE(log.allLines().empty()) << "round " << round << ": " << log.allLines().front();
    const Counters c = read(store);
    // Also true when the child died before its first save and everything reads 0. A batch saved in
    // part would break it, such as Frame 40 beside Doubled 78.
    EXPECT_EQ(c.doubled, 2 * c.frame) << "round " << round;
    EXPECT_EQ(c.negated, -c.frame) << "round " << round;
    EXPECT_EQ(c.half, static_cast<float>(c.frame) * 0.5f) << "round " << round;
    EXPECT_GE(c.frame, lastFrame) << "round " << round << ": a saved frame was lost";
    lastFrame = c.frame;
  }
  EXPECT_GT(lastFrame, 0);
}

}  // namespace
}  // namespace fb
