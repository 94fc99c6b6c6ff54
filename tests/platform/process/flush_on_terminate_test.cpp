#include "platform/process/flush_on_terminate.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "temp_folder.h"

namespace fb {
namespace {

using test::TempFolder;

std::int32_t savedInt(const TempFolder& data, const char* key) {
  DebugLog log;
  ProgressStore store(log, data / "progress.db");
  return store.getInt(key);
}

void throwPastNoexcept() noexcept(false) {
  throw std::runtime_error("nobody catches this");
}

// A value written just before the program dies on an exception that leaves a noexcept function:
// no tick has handed it to the writer, so only the terminate handler can save it.
void dieUncaught(const TempFolder& data, bool guarded) noexcept {
  DebugLog log;
  ProgressStore store(log, data / "progress.db");
  std::optional<FlushOnTerminate> guard;
  if (guarded) {
    guard.emplace(store);
  }
  store.setInt("kept", 5);
  throwPastNoexcept();
}

class FlushOnTerminateTest : public ::testing::Test {
 protected:
  // Forked, not run again from the start, so that the child writes into this test's folder.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
  TempFolder data_;
};

TEST_F(FlushOnTerminateTest, AnUncaughtExceptionStillSavesTheProgress) {
  EXPECT_DEATH(dieUncaught(data_, true), "saving progress first");
  EXPECT_EQ(savedInt(data_, "kept"), 5);
}

// The same death without the handler loses the value: what the handler is for.
TEST_F(FlushOnTerminateTest, WithoutItTheValueIsLost) {
  EXPECT_DEATH(dieUncaught(data_, false), "");
  EXPECT_EQ(savedInt(data_, "kept"), 0);
}

// Games end in any order (tests hold several); the handler stays until the last one is gone.
TEST_F(FlushOnTerminateTest, ThePreviousHandlerReturnsWhenTheLastGuardEnds) {
  const std::terminate_handler before = std::get_terminate();
  DebugLog log;
  ProgressStore first(log);
  ProgressStore second(log);
  auto outer = std::make_unique<FlushOnTerminate>(first);
  auto inner = std::make_unique<FlushOnTerminate>(second);
  EXPECT_NE(std::get_terminate(), before);
  outer.reset();
  EXPECT_NE(std::get_terminate(), before);
  inner.reset();
  EXPECT_EQ(std::get_terminate(), before);
}

}  // namespace
}  // namespace fb
