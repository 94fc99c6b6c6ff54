#include "platform/core/creation_limits.h"

#include <gtest/gtest.h>

#include "loop_components.h"
#include "test_engine.h"

namespace fb {
namespace {

using test_support::TestEngine;

// Ball and its Core: two objects a copy. A copier gone wild is stopped at the limits, reported
// once, and the game plays on; copies are allowed again in the next frame.
TEST(CreationLimits, CopiesStopAtTheLimitsAndTheRefusalIsLoggedOnce) {
  const ComponentRegistry registry = test_support::loopRegistry();
  TestEngine game(registry, FRISBEE_TEST_DATA);
  ASSERT_EQ(game.engine().openSceneNow("Templates"), "");
  const ObjectRef ball{game.world().findByPath("Templates/Ball")};
  const auto copy = [&] { return game.engine().instantiate(ball, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)); };

  std::size_t madeInFrame = 0;
  while (!copy().empty()) {
    madeInFrame += 2;
  }
  EXPECT_EQ(madeInFrame, CreationLimits::kMostMadePerFrame);
  EXPECT_TRUE(copy().empty());
  game.frames(1);
  EXPECT_FALSE(copy().empty());

  while (game.world().objectCount() + 2 <= CreationLimits::kMostObjects) {
    ASSERT_FALSE(copy().empty());
    if (game.world().objectCount() % 4000 == 0) {
      game.frames(1);
    }
  }
  game.frames(1);
  EXPECT_TRUE(copy().empty());
  EXPECT_LE(game.world().objectCount(), CreationLimits::kMostObjects);
  const auto refusals = game.linesStartingWith("copy of \"Templates/Ball\" refused");
  ASSERT_EQ(refusals.size(), 2u);  // one a runaway: per frame, then when the world is full
  EXPECT_NE(refusals[0].find("made in one frame"), std::string::npos) << refusals[0];
  EXPECT_NE(refusals[1].find("objects alive"), std::string::npos) << refusals[1];
}

}  // namespace
}  // namespace fb
