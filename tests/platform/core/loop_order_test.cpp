#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loop_components.h"
#include "test_engine.h"

namespace fb {
namespace {

using test_support::TestEngine;
using Lines = std::vector<std::string>;

// 25 frames per second: every frame covers exactly two fixed steps of 0.02 s.
constexpr double kTwoStepFrame = 0.04;

class LoopOrder : public ::testing::Test {
 protected:
  ComponentRegistry registry_ = test_support::loopRegistry();
  TestEngine game_{registry_, FRISBEE_TEST_DATA};

  void open(const std::string& scene) {
    ASSERT_EQ(game_.buildListProblem(), "");
    ASSERT_EQ(game_.engine().openSceneNow(scene), "");
  }
};

TEST_F(LoopOrder, SetUpPrecedesTheFirstFixedStepAndSequencesWakeAfterEveryUpdate) {
  open("Order");
  game_.frames(2, kTwoStepFrame);

  // A's wait of 0.04 s begins in its start() at frame 1 and is over at frame 2, after the
  // updates of that frame, B's included although B comes later in the loop's order.
  const Lines expected{"A created@0", "B created@0",                                           //
                       "A start@1",   "B start@1",   "A fixed@1",  "B fixed@1", "A fixed@1",   //
                       "B fixed@1",   "A update@1",  "B update@1",                             //
                       "A fixed@2",   "B fixed@2",   "A fixed@2",  "B fixed@2", "A update@2",  //
                       "B update@2",  "A woke@2"};
  EXPECT_EQ(game_.log().allLines(), expected);
}

// A copy is made at frame 2 from one of three places. Its set-up always comes before its first
// fixed step and its first update; a copy made in a fixed step is set up after the fixed steps
// of that frame and updated in it, one made in an update or a sequence is first seen next frame.
TEST(LoopCopies, SetUpPrecedesACopysFirstStepWhereverItWasMade) {
  struct Case {
    const char* when;
    Lines expected;
  };
  const Case cases[] = {
      {"update",
       {"C created@0", "copier copies@2", "C created@2", "C start@3", "C fixed@3", "C fixed@3",
        "C update@3"}},
      {"fixed",
       {"C created@0", "copier copies@2", "C created@2", "C start@2", "C update@2", "C fixed@3", "C fixed@3",
        "C update@3"}},
      {"sequence",
       {"C created@0", "copier copies@2", "C created@2", "C start@3", "C fixed@3", "C fixed@3",
        "C update@3"}},
  };
  const ComponentRegistry registry = test_support::loopRegistry();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    TestEngine game(registry, FRISBEE_TEST_DATA);
    ASSERT_EQ(game.engine().openSceneNow("Copies"), "");
    game.at("Copier")->component<test_support::Copier>()->when = c.when;

    game.frames(3, kTwoStepFrame);

    Lines copyLines = game.linesStartingWith("C ");
    const Lines copier = game.linesStartingWith("copier");
    ASSERT_EQ(copier.size(), 1u);
    copyLines.insert(copyLines.begin() + 1, copier.front());
    EXPECT_EQ(copyLines, c.expected);
  }
}

TEST(LoopSteps, FixedStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    double frameSeconds;
    std::size_t fixedSteps;
    double scaledSeconds;
  };
  const Case cases[] = {
      {1.0f, 60, 1.0 / 60.0, 50, 1.0},
      {0.2f, 60, 1.0 / 60.0, 10, 0.2},
      {0.0f, 60, 1.0 / 60.0, 0, 0.0},
      // A frame of game time is taken whole, however long (real-time play cuts its own long
      // frames before they get here: frame_length_test).
      {1.0f, 4, 1.0, 200, 4.0},
      {1.0f, 2, 0.5, 50, 1.0},
  };
  const ComponentRegistry registry = test_support::loopRegistry();
  for (const auto& c : cases) {
    SCOPED_TRACE("time scale " + std::to_string(c.timeScale) + ", " + std::to_string(c.frames) +
                 " frames of " + std::to_string(c.frameSeconds) + " s");
    TestEngine game(registry, FRISBEE_TEST_DATA);
    ASSERT_EQ(game.engine().openSceneNow("Steps"), "");
    game.engine().setTimeScale(c.timeScale);

    game.frames(c.frames, c.frameSeconds);

    EXPECT_EQ(game.linesStartingWith("S fixed").size(), c.fixedSteps);
    EXPECT_EQ(game.linesStartingWith("S update").size(), static_cast<std::size_t>(c.frames));
    // The time scale is a float, so 0.2 carries its rounding into scaled time.
    EXPECT_NEAR(game.engine().time(), c.scaledSeconds, 1e-6);
  }
}

// The remover comes first in the loop's order and removes Victim (and its child) in frame 2;
// from that moment on neither gets a fixed step, an update or a wake-up.
TEST(LoopRemoval, RemovedObjectsAreNotCalledAgainInTheSameFrame) {
  struct Case {
    bool inFixed;
    Lines victimLines;
  };
  const Lines firstFrame{"V created@0", "V start@1", "V fixed@1", "V fixed@1", "V update@1"};
  Lines untilUpdate = firstFrame;
  untilUpdate.insert(untilUpdate.end(), {"V fixed@2", "V fixed@2"});
  const Case cases[] = {{true, firstFrame}, {false, untilUpdate}};
  const ComponentRegistry registry = test_support::loopRegistry();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inFixed ? "removed in a fixed step" : "removed in an update");
    TestEngine game(registry, FRISBEE_TEST_DATA);
    ASSERT_EQ(game.engine().openSceneNow("Removal"), "");
    game.at("Remover")->component<test_support::Remover>()->inFixed = c.inFixed;
    const std::size_t objectsBefore = game.world().objectCount();

    game.frames(3, kTwoStepFrame);

    EXPECT_EQ(game.linesStartingWith("remover"), Lines{"remover removed@2"});
    EXPECT_EQ(game.linesStartingWith("V "), c.victimLines);
    EXPECT_EQ(game.linesStartingWith("W ").back(), c.inFixed ? "W update@1" : "W fixed@2");
    EXPECT_EQ(game.linesStartingWith("Y ").back(), "Y update@3");
    EXPECT_EQ(game.at("Victim"), nullptr);
    EXPECT_EQ(game.at("Victim/Child"), nullptr);
    EXPECT_EQ(game.world().objectCount(), objectsBefore - 2);
  }
}

}  // namespace
}  // namespace fb
