// The clearing autopilot plays the twelve clearing levels in order, as the career demo does:
// each one is won with at least a star and opens the next on the select screen.

#include "app/clearing_autopilot.h"

#include <gtest/gtest.h>

#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

TEST(ClearingAutopilot, ClearsEveryLevelAndOpensTheNext) {
  test_support::ScriptedGame game(FRISBEE_ASSET_DIR);
  for (int level = 1; level <= 12; ++level) {
    const std::string scene = level == 1 ? "Level" : "Level" + std::to_string(level);
    SCOPED_TRACE(scene);
    const ClearingOutcome outcome = playClearingLevel(game.game(), scene, 12, 60);
    EXPECT_TRUE(outcome.finished);
    EXPECT_GE(outcome.stars, 1);
    EXPECT_GT(outcome.cleared, 0);
    EXPECT_GE(outcome.coins, 50);
    EXPECT_EQ(outcome.nextOpened, level < 12);
  }
  game.frames(1);
  for (int level = 2; level <= 12; ++level) {
    EXPECT_TRUE(game.inspect("Levels/Level" + std::to_string(level))["ui"]["interactable"].get<bool>())
        << level;
  }
}

}  // namespace
}  // namespace fb
