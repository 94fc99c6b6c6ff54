// The debug log keeps lines in order for the script mode, and only the newest ones, so that a line
// written on every frame does not grow the game for as long as it runs.

#include "platform/log/debug_log.h"

#include <gtest/gtest.h>

#include <string>

namespace fb {
namespace {

TEST(DebugLog, NewLinesAreTakenOnceInOrder) {
  DebugLog log;
  log.line("one");
  log.line("two");
  EXPECT_EQ(log.takeNewLines(), (std::vector<std::string>{"one", "two"}));
  log.line("three");
  EXPECT_EQ(log.takeNewLines(), std::vector<std::string>{"three"});
  EXPECT_TRUE(log.takeNewLines().empty());
}

TEST(DebugLog, OnlyTheNewestLinesAreKept) {
  DebugLog log;
  log.line("first");
  log.takeNewLines();
  const std::size_t written = 3 * DebugLog::kKeptLines;
  for (std::size_t i = 0; i < written; ++i) {
    log.line(std::to_string(i));
  }
  const auto kept = log.allLines();
  EXPECT_GE(kept.size(), DebugLog::kKeptLines);
  EXPECT_LT(kept.size(), 2 * DebugLog::kKeptLines);
  EXPECT_EQ(kept.back(), std::to_string(written - 1));
  const auto fresh = log.takeNewLines();
  EXPECT_EQ(fresh.size(), kept.size());  // everything kept had not been taken yet
  EXPECT_EQ(fresh.back(), std::to_string(written - 1));
}

// A line written on every frame, runs of it between other lines: every line is still there, in
// order, and the cap counts each repetition.
TEST(DebugLog, RepeatedLinesAreKeptEachInItsPlace) {
  DebugLog log;
  log.line("a");
  log.line("a");
  log.line("b");
  EXPECT_EQ(log.takeNewLines(), (std::vector<std::string>{"a", "a", "b"}));
  log.line("b");
  log.line("a");
  EXPECT_EQ(log.takeNewLines(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(log.allLines(), (std::vector<std::string>{"a", "a", "b", "b", "a"}));

  const std::size_t written = 3 * DebugLog::kKeptLines;
  for (std::size_t i = 0; i < written; ++i) {
    log.line("every frame");
  }
  log.line("last");
  const auto kept = log.allLines();
  EXPECT_GE(kept.size(), DebugLog::kKeptLines);
  EXPECT_LT(kept.size(), 2 * DebugLog::kKeptLines);
  EXPECT_EQ(kept.front(), "every frame");
  EXPECT_EQ(kept.back(), "last");
  EXPECT_EQ(log.takeNewLines(), kept);
}

TEST(DebugLog, AnEchoedLineWrittenAgainAndAgainIsMirroredOnceWithItsCount) {
  DebugLog log(true);
  ::testing::internal::CaptureStderr();
  log.line("start");
  for (int i = 0; i < 5; ++i) {
    log.line("every frame");
  }
  log.line("start");
  const std::string echoed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(echoed, "start\nevery frame\n(4 more times)\nstart\n");
  EXPECT_EQ(log.allLines().size(), 7u);  // all kept for the script mode
}

}  // namespace
}  // namespace fb
