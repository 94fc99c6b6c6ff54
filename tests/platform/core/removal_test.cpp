#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loop_components.h"
#include "test_engine.h"

namespace fb {
namespace {

using test_support::TestEngine;
using Lines = std::vector<std::string>;

constexpr double kTwoStepFrame = 0.04;

// The remover asks in its update of frame 2 (scaled time 0.08 s at time scale 1) for Victim to go
// `delay` scaled seconds later. The removal is a timed sequence, so it happens after the updates of
// the frame in which the wait is over; until then Victim and its child are called as usual.
TEST(DelayedRemoval, TakesEffectAfterTheUpdatesOfTheFrameInWhichTheDelayEnds) {
  struct Case {
    float delay;
    float timeScale;
    int frames;
    int lastVictimUpdate;  // 0: Victim is still there at the end
  };
  const Case cases[] = {
      {0.0f, 1.0f, 6, 2},   // the frame's own wake-ups
      {0.1f, 1.0f, 8, 5},   // due at 0.18 s: frame 4 ends at 0.16 s, frame 5 at 0.20 s
      {0.1f, 0.5f, 10, 7},  // 0.02 s per frame: asked at 0.04 s, due at 0.14 s
      {0.1f, 0.0f, 20, 0},  // no scaled time passes, so the delay never ends
  };
  const ComponentRegistry registry = test_support::loopRegistry();
  for (const auto& c : cases) {
    SCOPED_TRACE("delay " + std::to_string(c.delay) + " at time scale " + std::to_string(c.timeScale));
    TestEngine game(registry, FRISBEE_TEST_DATA);
    ASSERT_EQ(game.engine().openSceneNow("Removal"), "");
    game.at("Remover")->component<test_support::Remover>()->delay = c.delay;
    game.engine().setTimeScale(c.timeScale);

    game.frames(c.frames, kTwoStepFrame);

    EXPECT_EQ(game.linesStartingWith("remover"), Lines{"remover asked@2"});
    const Lines victim = game.linesStartingWith("V update");
    const Lines child = game.linesStartingWith("W update");
    if (c.lastVictimUpdate == 0) {
      EXPECT_EQ(victim.back(), "V update@" + std::to_string(c.frames));
      EXPECT_NE(game.at("Victim/Child"), nullptr);
    } else {
      EXPECT_EQ(victim.back(), "V update@" + std::to_string(c.lastVictimUpdate));
      EXPECT_EQ(child.back(), "W update@" + std::to_string(c.lastVictimUpdate));
      EXPECT_EQ(game.at("Victim"), nullptr);
      EXPECT_EQ(game.at("Victim/Child"), nullptr);
    }
    EXPECT_EQ(game.linesStartingWith("Y update").back(), "Y update@" + std::to_string(c.frames));
  }
}

// A reference to a removed object stays empty even when its slot is given to a new object.
TEST(Removal, AReferenceToARemovedObjectNeverResolvesAgain) {
  const ComponentRegistry registry = test_support::loopRegistry();
  TestEngine game(registry, FRISBEE_TEST_DATA);
  ASSERT_EQ(game.engine().openSceneNow("Removal"), "");
  const ObjectRef victim = game.at("Remover")->component<test_support::Remover>()->victim;
  ASSERT_NE(game.engine().object(victim), nullptr);

  game.frames(3, kTwoStepFrame);
  for (int i = 0; i < 4; ++i) {
    game.world().create("Newcomer" + std::to_string(i));
  }

  EXPECT_EQ(game.engine().object(victim), nullptr);
  EXPECT_FALSE(game.engine().shown(victim));
  // Asking again for a gone object is harmless.
  game.engine().destroy(victim);
  game.engine().destroyAfter(victim, 0.0);
  game.frames(1, kTwoStepFrame);
  EXPECT_NE(game.at("Newcomer3"), nullptr);
}

}  // namespace
}  // namespace fb
