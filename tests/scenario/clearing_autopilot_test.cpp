// The clearing autopilot plays the twelve clearing levels in order, as the career demo does:
// each one is won with at least a star and opens the next on the select screen.

#include "app/clearing_autopilot.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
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

// On the wide screen the bars stretch, the counters keep to their edges and the field keeps to
// the middle; the viruses are tapped where they are drawn.
TEST(ClearingAutopilot, PlaysTheWideScreenWhereTheFieldIsDrawn) {
  test_support::ScriptedGame game(FRISBEE_ASSET_DIR);
  game.game().device().width = 480;
  Engine& engine = game.engine();
  auto rect = [&](const std::string& path) {
    return engine.screenRect(ObjectRef{engine.world().findByPath(path)});
  };
  game.open("Level");
  game.frames(1);
  EXPECT_EQ(rect("Player/TopBar").size.x, 480.0f);
  EXPECT_EQ(rect("Player/Culture").size, glm::vec2(480, 800));
  EXPECT_EQ(rect("Player/Coins/Count").center.x - rect("Player/Timer/Count").center.x, 264.0f + 60.0f);
  EXPECT_EQ(rect("BtnBack").center.x, 240.0f);
  const GameObject* virus = engine.world().get(engine.world().findByPath("Player/Field/Virus1"));
  ASSERT_NE(virus, nullptr);
  EXPECT_EQ(rect("Player/Field/Virus1").center, glm::vec2(virus->position()) + glm::vec2(30, 0));

  const ClearingOutcome outcome = playClearingLevel(game.game(), "Level", 12, 60);
  EXPECT_TRUE(outcome.finished);
  EXPECT_GE(outcome.stars, 1);
}

}  // namespace
}  // namespace fb
