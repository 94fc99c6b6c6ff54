#pragma once

#include <array>
#include <unordered_map>

#include "platform/core/component.h"

namespace fb {

// Shows what each break was worth where it happened: "+10", "+5" or "+50" rises from the spot
// on the screen where the frisbee broke and fades. It watches the frisbees in play; one that is
// gone has broken (nothing else removes them), at the points its age gave it.
class HitPoints : public ComponentOf<HitPoints> {
 public:
  static const ComponentType& describe();

  void start() override;
  void update() override;

  // The labels used in turn, so that breaks close together each show.
  ObjectRef Label1;
  ObjectRef Label2;
  ObjectRef Label3;
  ObjectRef Label4;

  static constexpr float kShowSeconds = 0.8f;  // real seconds, so slow motion does not hold them
  static constexpr float kRise = 40.0f;        // pixels risen in that time
  static constexpr float kAbove = 60.0f;       // from above the crosshair that broke it

 private:
  struct Seen {
    glm::vec2 point{0.0f};
    int points = 0;
  };
  struct Popup {
    ObjectRef label;
    glm::vec2 from{0.0f};
    float age = kShowSeconds;
  };

  void popUp(const Seen& broken);
  void animate();

  std::unordered_map<ObjectId, Seen> seen_;
  std::array<Popup, 4> popups_;
  std::size_t next_ = 0;
};

}  // namespace fb
