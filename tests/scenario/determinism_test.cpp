// The whole game is a function of its seed and its input: a level played twice with the same
// seed and the same script answers every `state`, `store` and `statics` command the same.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

glm::vec2 pointOf(const json& v) {
  return {v[0].get<float>(), v[1].get<float>()};
}

// From the menu into "Lv1", the crosshair dragged each frame towards the first frisbee in
// flight, to the end of the level and back out of it; every reply of the inspecting commands,
// in order.
struct Playthrough {
  std::vector<json> replies;
  float hitsAtTheEnd = 0.0f;
};

Playthrough playScripted() {
  ScriptedGame game(FRISBEE_ASSET_DIR);  // the default seed, as every run of the game
  game.open("Menu");
  Playthrough play;
  auto record = [&] {
    for (const char* command : {"state", "store", "statics"}) {
      play.replies.push_back(game.cmd({{"cmd", command}}));
    }
    play.replies.push_back(game.cmd({{"cmd", "objects"}, {"component", "EnemyScript"}}));
  };
  game.cmd({{"cmd", "load"}, {"scene", "Lv1"}});
  game.frames(1);
  record();
  for (int frame = 0; frame < 40 * 60 && !game.active("HUD/ResultPanel"); ++frame) {
    const std::vector<std::string> frisbees = game.shownWith("EnemyScript");
    const json aim = frisbees.empty() ? json::object()
                                      : game.tryCmd({{"cmd", "screen_point"}, {"path", frisbees.front()}});
    if (aim.value("ok", false)) {
      const json crosshair = game.inspect("HUD/Crosshair");
      const float speed = crosshair["components"]["TouchMove"]["speed"].get<float>();
      const glm::vec2 finger = (pointOf(aim["point"]) - pointOf(crosshair["position"])) / (speed / 60.0f);
      game.cmd({{"cmd", "drag"}, {"dx", finger.x}, {"dy", finger.y}, {"frames", 1}});
    } else {
      game.frames(1);
    }
    if (frame % 15 == 0) {
      record();
    }
  }
  record();
  play.hitsAtTheEnd = game.statics()["TimerManager.HitCount"].get<float>();
  game.cmd({{"cmd", "run"}, {"seconds", 6.0}});
  record();
  game.tryCmd({{"cmd", "press"}, {"path", "HUD/ResultPanel/BackButton"}});
  game.cmd({{"cmd", "run"}, {"seconds", 4.0}});
  record();
  return play;
}

TEST(Determinism, ALevelPlayedTwiceWithTheSameSeedAndScriptAnswersTheSame) {
  const Playthrough first = playScripted();
  const Playthrough second = playScripted();
  ASSERT_EQ(first.replies.size(), second.replies.size());
  for (std::size_t i = 0; i < first.replies.size(); ++i) {
    ASSERT_EQ(first.replies[i], second.replies[i]) << "reply " << i << " differs";
  }
  // The script did play: frisbees flew and were hit.
  EXPECT_GT(first.hitsAtTheEnd, 0.0f);
}

}  // namespace
}  // namespace fb
