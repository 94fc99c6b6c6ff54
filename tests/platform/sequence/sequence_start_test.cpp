/*
 * Checks how sequences start and in what order they resume. start() runs a sequence at once up to
 * its first wait, and each later step needs a resumeDue() call made when the time given to
 * setNow() has reached the wake time. The tests call both directly instead of using a frame clock,
 * so they can jump the time or leave it still. The order of the log entries is the main evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame_clock.h"
#include "platform/sequence/sequence.h"

namespace fb {
namespace {

using test_support::DestructionProbe;
using Log = std::vector<std::string>;

// Logs "<name>:0" at once, then "<name>:<n>" after each of its waits.
Sequence steps(std::string name, std::vector<double> waits, Log* log, int* destroyed = nullptr) {
  // Gives the probe something to count on when the caller passes no counter. It is declared before
  // the probe, so it still exists when the probe's destructor writes to it.
  int unused = 0;
  DestructionProbe probe(destroyed ? destroyed : &unused);
  log->push_back(name + ":0");
  for (std::size_t i = 0; i < waits.size(); ++i) {
    co_await wait(waits[i]);
    log->push_back(name + ":" + std::to_string(i + 1));
  }
}

TEST(SequenceStart, RunsAtOnceUpToItsFirstWaitAndEndsWithItsLastStep) {
  SequenceScheduler scheduler;
  SequenceOwner owner;
  Log log;
  int destroyed = 0;

  scheduler.start(owner, steps("a", {1.0}, &log, &destroyed));
  EXPECT_EQ(log, Log{"a:0"});
  EXPECT_EQ(owner.running(), 1u);
  EXPECT_EQ(scheduler.alive(), 1u);

  // The time is still 0, so the 1 s wait must not end.
  scheduler.resumeDue();
  EXPECT_EQ(log, Log{"a:0"});

  scheduler.setNow(1.0);
  scheduler.resumeDue();
  EXPECT_EQ(log, (Log{"a:0", "a:1"}));
  // The frame goes as soon as the last step returns, within the same resumeDue() call.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(owner.running(), 0u);
  EXPECT_EQ(scheduler.alive(), 0u);
}

// With no wait to suspend at, the body runs to its end within start(), and neither the owner nor
// the scheduler may keep a trace of it.
TEST(SequenceStart, WithoutWaitsFinishesInsideStart) {
  SequenceScheduler scheduler;
  SequenceOwner owner;
  Log log;
  int destroyed = 0;

  scheduler.start(owner, steps("a", {}, &log, &destroyed));

  EXPECT_EQ(log, Log{"a:0"});
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(owner.running(), 0u);
  EXPECT_EQ(scheduler.alive(), 0u);
}

// Creating a sequence must not run its body, so not even the ":0" entries appear. The moves cover
// assignment onto a sequence that still holds its own frame, and construction from one that was
// just assigned to.
TEST(SequenceStart, ANeverStartedSequenceNeverRuns) {
  Log log;
  {
    Sequence first = steps("first", {1.0}, &log);
    Sequence second = steps("second", {1.0}, &log);
    first = std::move(second);
    Sequence moved(std::move(first));
  }
  EXPECT_TRUE(log.empty());
}

// Wake times 0 (d), 1 (b, c, e), 2 (a), 20 (f) and 50 (g); e began its wait last. The time
// jumps once, by little or by far more than any wait.
TEST(SequenceStart, EarlierWakeTimesResumeFirstAndEqualOnesInTheOrderTheyBeganWaiting) {
  for (double jumpTo : {50.0, 1e6}) {
    SCOPED_TRACE(jumpTo);
    SequenceScheduler scheduler;
    SequenceOwner owner;
    Log log;
    scheduler.start(owner, steps("g", {50.0}, &log));
    scheduler.start(owner, steps("a", {2.0}, &log));
    scheduler.start(owner, steps("b", {1.0}, &log));
    scheduler.start(owner, steps("f", {20.0}, &log));
    scheduler.start(owner, steps("c", {1.0}, &log));
    scheduler.start(owner, steps("d", {0.0}, &log));
    // The wait of "e" begins at 0.5 and lasts 0.5, so it wakes at 1.0 like "b" and "c" but comes
    // after them.
    scheduler.setNow(0.5);
    scheduler.start(owner, steps("e", {0.5}, &log));
    log.clear();

    // 50.0 is exactly the wake time of "g", so a wait must end when the time equals its wake time,
    // not only when it has passed it.
    scheduler.setNow(jumpTo);
    scheduler.resumeDue();

    EXPECT_EQ(log, (Log{"d:1", "b:1", "c:1", "e:1", "a:1", "f:1", "g:1"}));
  }
}

// Never finishes by itself; it ends with its owner.
Sequence countCalls(int* calls) {
  for (;;) {
    ++*calls;
    co_await wait(0.0);
  }
}

// A zero wait begun during resumeDue() must be left for the next call. Otherwise this endless loop
// would keep that call from returning. The count is 1 after start(), then 2, 3 and 4.
TEST(SequenceStart, AZeroWaitEndsOnceInEachResumeDueCall) {
  SequenceScheduler scheduler;
  SequenceOwner owner;
  int calls = 0;
  scheduler.start(owner, countCalls(&calls));
  EXPECT_EQ(calls, 1);

  for (int call = 1; call <= 3; ++call) {
    scheduler.resumeDue();
    EXPECT_EQ(calls, 1 + call);
  }
}

// Passed by value, so the coroutine frame keeps its own copy after the temporary in the test is
// gone.
struct Nesting {
  SequenceScheduler* scheduler;
  SequenceOwner* childOwner;
  Log* log;
};

// Starts one child under its own owner and one under another, then waits like its children.
Sequence parent(Nesting nesting, SequenceOwner* ownOwner, double childWait) {
  nesting.log->push_back("parent:0");
  // Moves the next step into resumeDue(), so that the children are started while the scheduler is
  // resuming sequences.
  co_await wait(0.0);
  nesting.scheduler->start(*ownOwner, steps("sibling", {childWait}, nesting.log));
  nesting.scheduler->start(*nesting.childOwner, steps("child", {childWait}, nesting.log));
  nesting.log->push_back("parent:1");
  co_await wait(childWait);
  nesting.log->push_back("parent:2");
}

// Children started while resumeDue() runs are not resumed by it, however short their wait.
TEST(SequenceStart, SequencesStartedFromASequenceRunAtOnceAndWaitForTheNextCall) {
  for (double childWait : {0.0, 1e-9}) {
    SCOPED_TRACE(childWait);
    SequenceScheduler scheduler;
    SequenceOwner parentOwner;
    SequenceOwner childOwner;
    Log log;
    scheduler.start(parentOwner, parent(Nesting{&scheduler, &childOwner, &log}, &parentOwner, childWait));

    scheduler.resumeDue();
    EXPECT_EQ(log, (Log{"parent:0", "sibling:0", "child:0", "parent:1"}));
    // The parent and "sibling" share this owner; "child" has the other one.
    EXPECT_EQ(parentOwner.running(), 2u);
    EXPECT_EQ(childOwner.running(), 1u);
    EXPECT_EQ(scheduler.alive(), 3u);

    log.clear();
    // The time is never moved in this test, so even the 1e-9 wait must count as over in this call.
    // The children come before the parent because they began their waits first.
    scheduler.resumeDue();
    EXPECT_EQ(log, (Log{"sibling:1", "child:1", "parent:2"}));
    EXPECT_EQ(scheduler.alive(), 0u);
  }
}

}  // namespace
}  // namespace fb
