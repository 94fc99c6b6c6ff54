/*
 * Checks what ending an owner does to the sequences started under it: they never resume, the
 * locals in their frames are destroyed and the scheduler stops counting them as alive. Sequences
 * made by steps() log each step and hold a DestructionProbe, so the log shows what ran and the
 * counter shows which frames are gone. Owners are ended from the test body, from a step of their
 * own sequence, and by another sequence due in the same resumeDue() call. One test instead ends
 * the scheduler first. Since start() runs a sequence up to its first wait, tests clear the log
 * when only later steps matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frame_clock.h"
#include "platform/sequence/sequence.h"

namespace fb {
namespace {

using test_support::DestructionProbe;
using Log = std::vector<std::string>;

// The name and the waits are taken by value because the coroutine frame keeps its own copies,
// which must outlive the caller's temporaries. With waits of {1.0} and the name "one" a full run
// logs "one:0" and "one:1".
Sequence steps(std::string name, std::vector<double> waits, Log* log, int* destroyed) {
  // Constructed in the first step, so only a sequence that was started can add to the count,
  // whether it finishes or is destroyed at a wait.
  DestructionProbe probe(destroyed);
  log->push_back(name + ":0");
  for (std::size_t i = 0; i < waits.size(); ++i) {
    co_await wait(waits[i]);
    log->push_back(name + ":" + std::to_string(i + 1));
  }
}

// A scheduler, driven at 60 frames per second, with what its sequences leave behind.
class SequenceCancel : public ::testing::Test {
 protected:
  // Three sequences with waits of 0, 1 and 2 s, as a component would hold them.
  void startThree(SequenceOwner& owner) {
    scheduler_.start(owner, steps("zero", {0.0, 0.0}, &log_, &destroyed_));
    scheduler_.start(owner, steps("one", {1.0}, &log_, &destroyed_));
    scheduler_.start(owner, steps("two", {2.0}, &log_, &destroyed_));
    // Drops the three ":0" entries that start() has just caused, so anything logged afterwards
    // comes from a resumed sequence or a later start.
    log_.clear();
  }

  SequenceScheduler scheduler_;
  // Holds a reference to scheduler_, so it has to be declared after it.
  test_support::FrameClock clock_{scheduler_, 60.0, 1.0};
  Log log_;
  int destroyed_ = 0;
};

TEST_F(SequenceCancel, CancelledOwnersSequencesNeverResumeAndTheirLocalsAreDestroyed) {
  SequenceOwner owner;
  SequenceOwner bystander;
  startThree(owner);
  // Started after startThree() cleared the log, so its "bystander:0" stays in the expected log.
  scheduler_.start(bystander, steps("bystander", {1.0}, &log_, &destroyed_));

  owner.cancelAll();
  EXPECT_EQ(owner.running(), 0u);
  // The frames are destroyed inside cancelAll() itself, not at the next frame.
  EXPECT_EQ(destroyed_, 3);
  EXPECT_EQ(scheduler_.alive(), 1u);

  // 180 frames are 3 s, longer than the longest wait of 2 s, so a sequence that survived by
  // mistake would show up in the log.
  clock_.frames(180);
  EXPECT_EQ(log_, (Log{"bystander:0", "bystander:1"}));
  EXPECT_EQ(scheduler_.alive(), 0u);
}

TEST_F(SequenceCancel, DestroyedOwnersSequencesNeverResumeAndTheirLocalsAreDestroyed) {
  auto owner = std::make_unique<SequenceOwner>();
  startThree(*owner);
  // Lets "zero" end its first wait and begin its second, so the owner is destroyed while holding
  // one sequence that has already been resumed and two that have not.
  clock_.frame();
  log_.clear();

  owner.reset();
  EXPECT_EQ(destroyed_, 3);
  EXPECT_EQ(scheduler_.alive(), 0u);

  clock_.frames(180);
  EXPECT_TRUE(log_.empty());
}

TEST_F(SequenceCancel, ACancelledOwnerCanStartAfresh) {
  SequenceOwner owner;
  startThree(owner);
  owner.cancelAll();
  scheduler_.start(owner, steps("again", {1.0}, &log_, &destroyed_));

  clock_.frames(180);

  EXPECT_EQ(log_, (Log{"again:0", "again:1"}));
  // Three cancelled sequences and "again", which ran to its end.
  EXPECT_EQ(destroyed_, 4);
}

// The scheduler goes first and takes the waiting frames with it. The owner must then report
// nothing running, and the late cancelAll() must cope with a scheduler that no longer exists.
TEST(SequenceCancelScheduler, AnOwnerThatOutlivesItsSchedulerIsLeftEmpty) {
  Log log;
  int destroyed = 0;
  SequenceOwner owner;
  {
    SequenceScheduler scheduler;
    scheduler.start(owner, steps("one", {1.0}, &log, &destroyed));
    scheduler.start(owner, steps("two", {0.0}, &log, &destroyed));
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(owner.running(), 0u);
  owner.cancelAll();
}

// A step that ends its own owner, the way a component removes its own object or opens a scene.
enum class SelfEnd {
  CancelThenWait,
  DestroyOwnerThenWait,
  CancelThenFinish,
  // The cancellation happens inside start(), before the sibling exists, so the sibling is not
  // affected and runs to its end.
  CancelInFirstStep,
  CancelThenRestart
};

struct SelfEndCase {
  std::string name;
  SelfEnd how;
  Log expectedLog;
};

// GoogleTest prints a failing parameter with this operator.
std::ostream& operator<<(std::ostream& out, const SelfEndCase& selfEnd) {
  return out << selfEnd.name;
}

struct SelfEndContext {
  SequenceScheduler* scheduler;
  // Points at the test's own unique_ptr, so that a step can destroy the owner as well as cancel
  // it.
  std::unique_ptr<SequenceOwner>* owner;
  Log* log;
  int* destroyed;
};

// Ends the owner in the middle of a step. The frame has to stay valid until that step suspends or
// finishes, because the code after the cancellation still uses the context and the probe.
Sequence endsItsOwner(SelfEndContext context, SelfEnd how) {
  DestructionProbe probe(context.destroyed);
  if (how != SelfEnd::CancelInFirstStep) {
    co_await wait(1.0);
  }
  if (how == SelfEnd::DestroyOwnerThenWait) {
    context.owner->reset();
  } else {
    (*context.owner)->cancelAll();
  }
  context.log->push_back("rest of the step");
  if (how == SelfEnd::CancelThenRestart) {
    // The new sequence belongs to the same owner but starts after the cancellation, so it must
    // survive when the cancelled one is ended at its next wait.
    context.scheduler->start(**context.owner, steps("restarted", {1.0}, context.log, context.destroyed));
  }
  if (how != SelfEnd::CancelThenFinish) {
    co_await wait(1.0);
    // Appears in no expected log: a cancelled sequence is destroyed at the wait above instead of
    // resuming.
    context.log->push_back("after the wait");
  }
}

class SequenceSelfEnd : public ::testing::TestWithParam<SelfEndCase> {};

TEST_P(SequenceSelfEnd, EndsAtItsNextSuspensionAndDueSiblingsNeverResume) {
  const SelfEndCase& selfEnd = GetParam();
  SequenceScheduler scheduler;
  auto owner = std::make_unique<SequenceOwner>();
  Log log;
  int destroyed = 0;
  scheduler.start(*owner, endsItsOwner(SelfEndContext{&scheduler, &owner, &log, &destroyed}, selfEnd.how));
  if (owner) {
    // Due in the same call as the step that ends the owner, and after it.
    scheduler.start(*owner, steps("sibling", {1.0}, &log, &destroyed));
  }

  test_support::FrameClock clock(scheduler, 60.0, 1.0);
  clock.frames(180);

  EXPECT_EQ(log, selfEnd.expectedLog);
  EXPECT_EQ(scheduler.alive(), 0u);
  // The self-ending sequence and its sibling, plus the restarted one where there is one.
  EXPECT_EQ(destroyed, selfEnd.how == SelfEnd::CancelThenRestart ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SequenceSelfEnd,
    ::testing::Values(
        SelfEndCase{"CancelThenWait", SelfEnd::CancelThenWait, {"sibling:0", "rest of the step"}},
        SelfEndCase{"DestroyOwnerThenWait", SelfEnd::DestroyOwnerThenWait, {"sibling:0", "rest of the step"}},
        SelfEndCase{"CancelThenFinish", SelfEnd::CancelThenFinish, {"sibling:0", "rest of the step"}},
        SelfEndCase{
            "CancelInFirstStep", SelfEnd::CancelInFirstStep, {"rest of the step", "sibling:0", "sibling:1"}},
        SelfEndCase{"CancelThenRestart",
                    SelfEnd::CancelThenRestart,
                    {"sibling:0", "rest of the step", "restarted:0", "restarted:1"}}),
    [](const ::testing::TestParamInfo<SelfEndCase>& param) { return param.param.name; });

// The first due sequence ends the owner of a second one that is due in the same call, and may
// start a replacement that takes over the freed frame and slot.
Sequence endsAnother(std::unique_ptr<SequenceOwner>* victim, SequenceScheduler* scheduler, bool replace,
                     Log* log, int* destroyed) {
  co_await wait(1.0);
  // The victim is due in this same resumeDue() call and its turn comes next.
  victim->reset();
  if (replace) {
    *victim = std::make_unique<SequenceOwner>();
    // Its zero wait ends in the following call, so the first check sees only "replacement:0".
    scheduler->start(**victim, steps("replacement", {0.0}, log, destroyed));
  }
}

TEST(SequenceCancelOther, ADueSequenceEndedEarlierInTheSameCallNeverResumes) {
  for (double victimWait : {1.0, 0.0}) {
    for (bool replace : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "victim waits " << victimWait << (replace ? ", replaced" : ""));
      SequenceScheduler scheduler;
      SequenceOwner killerOwner;
      auto victimOwner = std::make_unique<SequenceOwner>();
      Log log;
      int destroyed = 0;
      scheduler.start(killerOwner, endsAnother(&victimOwner, &scheduler, replace, &log, &destroyed));
      // Makes the victim due at 1.0 in both variants: a 1 s wait begun at 0, or a zero wait begun
      // at 1.0. The killer began waiting earlier, so it is resumed first.
      scheduler.setNow(1.0 - victimWait);
      scheduler.start(*victimOwner, steps("victim", {victimWait, 1.0}, &log, &destroyed));
      log.clear();
      scheduler.setNow(1.0);

      scheduler.resumeDue();
      // Counts the victim alone: the killer has no probe, and a replacement is still waiting.
      EXPECT_EQ(destroyed, 1);
      EXPECT_EQ(log, replace ? Log{"replacement:0"} : Log{});

      scheduler.resumeDue();
      EXPECT_EQ(log, replace ? (Log{"replacement:0", "replacement:1"}) : Log{});
      EXPECT_EQ(scheduler.alive(), 0u);
    }
  }
}

}  // namespace
}  // namespace fb
