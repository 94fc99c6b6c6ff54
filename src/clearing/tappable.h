#pragma once

#include <glm/glm.hpp>

namespace fb {

// Something on the clearing field that a finger can touch: a virus or a pickup. The field's
// TouchField hands each tap to the one under the finger.
class Tappable {
 public:
  virtual ~Tappable() = default;

  // Whether a touch at `point` (screen pixels) lands on where it is laid out; only asked while it
  // is shown.
  virtual bool covers(glm::vec2 point) const = 0;
  virtual void tapped() = 0;
  // Pickups come before the viruses under them: they are rare and brief.
  virtual int tapPriority() const { return 0; }
};

}  // namespace fb
