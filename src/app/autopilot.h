#pragma once

#include <glm/glm.hpp>
#include <unordered_map>

#include "platform/core/object_id.h"

namespace fb {

class Engine;

// A player for demos and balancing runs: drags the first finger so that the crosshair closes
// on the nearest frisbee on screen, never faster than `fingerSpeed` pixels a frame, and takes
// slow motion whenever the button is there and two or more frisbees fly.
class Autopilot {
 public:
  Autopilot(Engine& engine, float fingerSpeed) : engine_(engine), fingerSpeed_(fingerSpeed) {}

  // Chooses the finger input of the next frame; call before every frame.
  void steer();

 private:
  struct Target {
    ObjectId id;
    glm::vec2 point;
  };

  Engine& engine_;
  float fingerSpeed_;
  std::unordered_map<ObjectId, glm::vec2> lastSeen_;  // screen points of the previous frame
};

}  // namespace fb
