#pragma once

// A steady thumb for the scenario tests over the real shooting levels.

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>

#include "shooting/scripted_game.h"

namespace fb::test_support {

inline constexpr const char* kCrosshair = "HUD/Crosshair";
inline constexpr double kFrame = 1.0 / 60.0;

inline glm::vec2 pointOf(const json& v) {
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

}  // namespace fb::test_support
