// The first shooting level, played from its real scene file with scripted input: once with
// every frisbee shot down, once left alone until the time runs out.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kCrosshair = "HUD/Crosshair";
constexpr const char* kPanel = "HUD/ResultPanel";

glm::vec2 pointOf(const json& v) {
  return {v[0].get<float>(), v[1].get<float>()};
}

// Plays like a steady thumb: each frame it drags the crosshair onto the frisbee nearest to it,
// aimed where the frisbee will be when the crosshair gets there, and only inside the
// rectangle the crosshair is held to.
class Marksman {
 public:
  explicit Marksman(ScriptedGame& game) : game_(game) {}

  void playOneFrame() {
    const json driver = game_.inspect(kCrosshair);
    const glm::vec2 crosshair = pointOf(driver["position"]);
    const json& feel = driver["components"]["TouchMove"];
    const glm::vec2 low(feel["xMin"].get<float>(), feel["yMin"].get<float>());
    const glm::vec2 high(feel["xMax"].get<float>(), feel["yMax"].get<float>());

    std::map<std::string, glm::vec2> seen;
    std::optional<glm::vec2> goal;
    for (const std::string& frisbee : game_.shownWith("EnemyScript")) {
      const json reply = game_.tryCmd({{"cmd", "screen_point"}, {"path", frisbee}});
      if (!reply.value("ok", false)) {
        continue;  // behind the camera
      }
      const glm::vec2 point = pointOf(reply["point"]);
      seen[frisbee] = point;
      const auto last = lastSeen_.find(frisbee);
      // The drag lands this frame and the shot comes the frame after: two frames ahead.
      const glm::vec2 ahead =
          point + (last == lastSeen_.end() ? glm::vec2(0.0f) : 2.0f * (point - last->second));
      if (glm::any(glm::lessThan(ahead, low)) || glm::any(glm::greaterThan(ahead, high))) {
        continue;
      }
      if (!goal || glm::length(ahead - crosshair) < glm::length(*goal - crosshair)) {
        goal = ahead;
      }
    }
    lastSeen_ = std::move(seen);

    if (!goal) {
      game_.frames(1);
      return;
    }
    const float crosshairPerFingerPixel = feel["speed"].get<float>() * static_cast<float>(kFrame);
    const glm::vec2 finger = (*goal - crosshair) / crosshairPerFingerPixel;
    game_.cmd({{"cmd", "drag"}, {"dx", finger.x}, {"dy", finger.y}, {"frames", 1}});
  }

 private:
  ScriptedGame& game_;
  std::map<std::string, glm::vec2> lastSeen_;
};

class LevelOne : public testing::Test {
 protected:
  void SetUp() override { game.open("Menu"); }

  // Asks for the level from the menu; it opens at the end of the next frame.
  void loadLevel() {
    game.cmd({{"cmd", "load"}, {"scene", "Lv1"}});
    game.frames(1);
    ASSERT_EQ(game.cmd({{"cmd", "state"}})["scene"], "Lv1");
  }

  double now() { return game.engine().unscaledTime(); }
  json manager(const char* field) { return game.field("HUD/Manager", "TimerManager", field); }

  ScriptedGame game{FRISBEE_ASSET_DIR};
};

TEST_F(LevelOne, EveryFrisbeeHitIsExcellentAndTheResultIsRevealedPartByPart) {
  loadLevel();
  ASSERT_TRUE(game.store().empty());
  Marksman marksman(game);
  const double started = now();
  while (!game.active(kPanel) && now() - started < 30.0) {
    marksman.playOneFrame();
  }
  ASSERT_TRUE(game.active(kPanel)) << "the level did not end with every frisbee hit";
  const double ended = now();

  const json counters = game.statics();
  EXPECT_EQ(counters["TimerManager.HitCount"], 10.0);
  EXPECT_EQ(counters["TimerManager.Allfresbe"], 0.0);
  EXPECT_TRUE(counters["TouchMove.end"].get<bool>());
  EXPECT_TRUE(game.shownWith("EnemyScript").empty()) << "a launched frisbee is still flying";
  EXPECT_FALSE(game.active("HUD/Timer"));

  // Each part appears one second after the one before; the way back opens only at the end.
  const char* parts[] = {"HUD/ResultPanel/FrisbeeRow", "HUD/ResultPanel/CoinRow", "HUD/ResultPanel/Stars",
                         "HUD/ResultPanel/Praise", "HUD/ResultPanel/BackButton"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(parts[i]);
    EXPECT_FALSE(game.active(parts[i]));
    const json early = game.tryCmd({{"cmd", "press"}, {"path", "HUD/ResultPanel/BackButton"}});
    EXPECT_EQ(early.value("error", ""), "not interactable");
    while (!game.active(parts[i]) && now() - ended < 6.0) {
      game.frames(1);
    }
    EXPECT_NEAR(now() - ended, i + 1.0, 1.5 * kFrame);
  }

  EXPECT_EQ(game.text("HUD/ResultPanel/Praise"), "EXCELLENT");
  EXPECT_EQ(game.text("HUD/ResultPanel/CoinRow/Coins"), "200");
  EXPECT_EQ(game.text("HUD/ResultPanel/FrisbeeRow/Count"), "10");
  EXPECT_EQ(game.inspect("HUD/ResultPanel/Stars")["ui"]["picture"], "star3");

  // Stored once the level is over, and the play counter raised once for all its later steps.
  EXPECT_EQ(game.stored("Coin"), 200);
  EXPECT_EQ(game.stored("StarLv1"), 3);
  EXPECT_EQ(game.stored("GetBonus"), 1);
  EXPECT_EQ(game.stored("Playon"), 1);
  const int score = game.stored("score");
  EXPECT_EQ(score, game.statics()["TimerManager.Score"].get<int>());
  EXPECT_GE(score, 50);  // ten frisbees of 5 or 10 points
  EXPECT_LE(score, 100);

  game.cmd({{"cmd", "press"}, {"path", "HUD/ResultPanel/BackButton"}});
  game.frames(1);
  EXPECT_EQ(game.cmd({{"cmd", "state"}})["scene"], "Menu");
  EXPECT_EQ(game.stored("Coin"), 200);
}

TEST_F(LevelOne, LeftAloneItRunsOutOfTimeAsFine) {
  game.storeSet("Playon", 2);
  loadLevel();

  // The label counts whole seconds cut toward zero: 29 from the first fixed step on.
  while (manager("timerGAME").get<double>() == 30.0) {
    EXPECT_EQ(game.text("HUD/Timer/Seconds"), "30");
    game.frames(1);
  }
  EXPECT_EQ(game.text("HUD/Timer/Seconds"), "29");

  const double started = now();
  while (!game.active(kPanel) && now() - started < 31.0) {
    game.frames(1);
  }
  ASSERT_TRUE(game.active(kPanel));
  EXPECT_NEAR(now() - started, 30.0, 0.05);
  EXPECT_FALSE(game.active("HUD/Timer"));

  game.cmd({{"cmd", "run"}, {"seconds", 1.5}});
  EXPECT_LT(std::stoi(game.text("HUD/Timer/Seconds")), 0);
  EXPECT_EQ(game.text("HUD/ResultPanel/Praise"), "FINE");
  EXPECT_EQ(manager("GetCoin"), 50);
  EXPECT_EQ(game.stored("Coin"), 50);
  EXPECT_EQ(game.stored("StarLv1"), 0);
  EXPECT_EQ(game.stored("GetBonus"), 0);
  EXPECT_EQ(game.stored("Playon"), 2);
  EXPECT_EQ(game.stored("score"), game.statics()["TimerManager.Score"].get<int>());
  EXPECT_FALSE(game.statics()["TouchMove.end"].get<bool>());
}

}  // namespace
}  // namespace fb
