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

// Alpha holds Keeper (kept across scenes, wakes 1 s after its start), Local (wakes 0.5 s after its
// start) and Changer, which asks for Beta in its update of frame 3.
TEST(SceneChange, EndsTheOldScenesComponentsAndSequencesButNotTheKeptOnes) {
  const ComponentRegistry registry = test_support::loopRegistry();
  TestEngine game(registry, FRISBEE_TEST_DATA);
  ASSERT_EQ(game.buildListProblem(), "");
  ASSERT_EQ(game.engine().openSceneNow("Alpha"), "");

  game.frames(3, kTwoStepFrame);
  // The change waits for the end of the frame: Local still had its update of frame 3.
  EXPECT_EQ(game.linesStartingWith("L ").back(), "L update@3");
  EXPECT_EQ(game.engine().sceneName(), "Beta");
  EXPECT_EQ(game.engine().buildIndex(), 3);
  EXPECT_EQ(game.at("Local"), nullptr);
  EXPECT_EQ(game.at("Changer"), nullptr);
  ASSERT_NE(game.at("Keeper"), nullptr);
  ASSERT_NE(game.at("Arrival"), nullptr);
  // Only the kept component's sequence is left waiting.
  EXPECT_EQ(game.engine().sequences().alive(), 1u);

  game.frames(27, kTwoStepFrame);

  // Local's wake-up at 0.54 s would have come in frame 14; it never does.
  const Lines local = game.linesStartingWith("L ");
  EXPECT_EQ(local.back(), "L update@3");
  EXPECT_TRUE(game.linesStartingWith("L woke").empty());
  // Keeper started at 0.04 s and wakes at 1.04 s, frame 26, in the new scene.
  EXPECT_EQ(game.linesStartingWith("K woke"), Lines{"K woke@26"});
  EXPECT_EQ(game.linesStartingWith("K update").back(), "K update@30");
  EXPECT_EQ(game.linesStartingWith("K start"), Lines{"K start@1"});
  // The new scene's objects are made at the end of frame 3 and set up before frame 4's steps.
  const Lines arrival = game.linesStartingWith("B ");
  ASSERT_GE(arrival.size(), 3u);
  EXPECT_EQ(arrival[0], "B created@3");
  EXPECT_EQ(arrival[1], "B start@4");
  EXPECT_EQ(arrival[2], "B fixed@4");
  EXPECT_EQ(game.engine().sequences().alive(), 0u);
}

// Changer asks for two scenes in the same update. The engine keeps only the last request; a last
// request that cannot be opened is logged and the current scene goes on untouched.
TEST(SceneChange, TheLastRequestOfAFrameWins) {
  struct Case {
    const char* first;
    const char* second;
    const char* sceneAfter;
    const char* startedLabel;  // the label whose start shows the scene that was built, if any
    const char* notStartedLabel;
  };
  const Case cases[] = {
      {"Beta", "Gamma", "Gamma", "G start@4", "B "},
      {"Gamma", "Beta", "Beta", "B start@4", "G "},
      {"Beta", "Nowhere", "Alpha", "", "B "},
  };
  const ComponentRegistry registry = test_support::loopRegistry();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    TestEngine game(registry, FRISBEE_TEST_DATA);
    ASSERT_EQ(game.engine().openSceneNow("Alpha"), "");
    auto* changer = game.at("Changer")->component<test_support::SceneChanger>();
    changer->first = c.first;
    changer->second = c.second;

    game.frames(5, kTwoStepFrame);

    EXPECT_EQ(game.engine().sceneName(), c.sceneAfter);
    EXPECT_TRUE(game.linesStartingWith(c.notStartedLabel).empty());
    if (*c.startedLabel) {
      EXPECT_EQ(game.linesStartingWith(std::string(c.startedLabel, 1) + " start"), Lines{c.startedLabel});
      EXPECT_EQ(game.at("Local"), nullptr);
    } else {
      EXPECT_EQ(game.linesStartingWith("scene \"Nowhere\" was not opened").size(), 1u);
      EXPECT_EQ(game.linesStartingWith("L update").back(), "L update@5");
      EXPECT_EQ(game.engine().sequences().alive(), 2u);
    }
  }
}

}  // namespace
}  // namespace fb
