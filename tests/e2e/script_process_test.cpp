// The headless script mode as an outside tool meets it: the real `frisbee` binary fed lines on
// its standard input. Whatever the input and however the process is asked to end, the progress
// a clean exit would have saved is in the data folder afterwards.

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "temp_folder.h"

namespace fb {
namespace {

using test::ChildProcess;
using test::TempFolder;
using Stream = ChildProcess::Stream;
using Millis = ChildProcess::Millis;

constexpr Millis kTimeout{30000};

std::int32_t savedInt(const TempFolder& data, const std::string& key) {
  DebugLog log(false);
  ProgressStore store(log, data / "progress.db");
  return store.getInt(key);
}

class ScriptProcessTest : public ::testing::Test {
 protected:
  void startScript(const std::string& script = "-") {
    ASSERT_TRUE(child_.start({FRISBEE_BINARY, "--headless", "--script", script, "--data-dir", data_.path()}));
  }

  TempFolder data_;
  ChildProcess child_;
};

// A number too large for a double used to end the process with an uncaught exception and lose
// the unsaved store_set.
TEST_F(ScriptProcessTest, AHugeNumberGetsAnErrorReplyAndTheRunGoesOnToSave) {
  startScript();
  for (const char* line : {R"({"cmd":"store_set","key":"lost","int":7})", R"({"cmd":"frames","n":5})",
                           "[1e999]", R"({"cmd":"frames","n":1e999})", R"({"cmd":"state"})"}) {
    ASSERT_TRUE(child_.writeLine(line));
  }
  child_.closeInput();
  const auto exit = child_.waitExit(kTimeout);
  ASSERT_TRUE(exit.has_value()) << child_.transcript(Stream::Err);
  EXPECT_EQ(*exit, 0) << child_.transcript(Stream::Err);
  const std::string replies = child_.transcript(Stream::Out);
  EXPECT_NE(replies.find("number overflow"), std::string::npos) << replies;
  EXPECT_NE(replies.find("\"scene\":\"Logo\",\"time\""), std::string::npos) << replies;
  EXPECT_EQ(savedInt(data_, "lost"), 7);
}

class StopSignalTest : public ScriptProcessTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& signal) {
                           return signal.param == SIGTERM ? "Term" : "Int";
                         });

// Asked to stop while waiting for input, or in the middle of a long run, the script mode ends as
// `quit` would: the progress is saved and the exit code names the signal.
TEST_P(StopSignalTest, AStopSignalSavesTheProgressAndEnds) {
  for (const char* work : {R"({"cmd":"frames","n":1})", R"({"cmd":"run","seconds":100000})"}) {
    SCOPED_TRACE(work);
    ChildProcess child;
    TempFolder data;
    ASSERT_TRUE(child.start({FRISBEE_BINARY, "--headless", "--script", "-", "--data-dir", data.path()}));
    ASSERT_TRUE(child.writeLine(R"({"cmd":"store_set","key":"kept","int":9})"));
    ASSERT_TRUE(child.waitFor(Stream::Out, "\"ok\":true", kTimeout));
    ASSERT_TRUE(child.writeLine(work));
    if (std::string(work).find("frames") != std::string::npos) {
      ASSERT_TRUE(child.waitFor(Stream::Out, "\"frame\":1", kTimeout));
    }
    child.signal(GetParam());
    const auto exit = child.waitExit(kTimeout);
    ASSERT_TRUE(exit.has_value()) << child.transcript(Stream::Err);
    EXPECT_EQ(*exit, 128 + GetParam());
    EXPECT_EQ(savedInt(data, "kept"), 9);
  }
}

TEST_F(ScriptProcessTest, AFolderGivenAsTheScriptIsAnError) {
  startScript(data_.path());
  const auto exit = child_.waitExit(kTimeout);
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(*exit, 1);
  EXPECT_NE(child_.transcript(Stream::Err).find("is a folder"), std::string::npos)
      << child_.transcript(Stream::Err);
}

}  // namespace
}  // namespace fb
