#pragma once

#include <cstdint>

#include "clearing/tappable.h"
#include "platform/core/asset_ref.h"
#include "platform/core/component.h"

namespace fb {

class VirusNest;

// One virus of the clearing field (a pooled UI image): it drifts and bounces inside the field,
// swells as it ripens and then splits in two through its nest, and bursts when touched often
// enough. Each burst lowers LVmanager::TheVirus by one. A hidden virus is a free pool slot.
class Virus : public ComponentOf<Virus>, public Tappable {
 public:
  static const ComponentType& describe();

  void update() override;

  bool covers(glm::vec2 point) const override;
  void tapped() override;

  // Called by the nest: the virus appears at `position` (game pixels) and starts drifting.
  void spawn(VirusNest& nest, glm::vec2 position, glm::vec2 velocity, std::int32_t health, float ripenTime);
  // Drifting and touchable (not bursting, not a free slot).
  bool alive() const { return state_ == State::Drifting; }
  // 0 when it appeared, 1 when it is ready to split.
  float ripeness() const;

  float Radius = 36.0f;  // touch radius in game pixels
  ObjectRef Nest;
  PictureRef Picture;       // a plain virus
  PictureRef ShellPicture;  // a virus that needs one more touch
  PictureRef BurstPicture;
  ClipRef PopSound;
  ClipRef CrackSound;
  std::int32_t Health = 1;  // touches left

  static constexpr float kBurstSeconds = 0.35f;

 private:
  enum class State { Free, Drifting, Bursting };
  void drift(float seconds);
  void ripen(float seconds);
  void burst(float seconds);
  void setLook(const PictureRef& picture, glm::vec4 color, float scale);

  State state_ = State::Free;
  glm::vec2 velocity_{0.0f};
  float age_ = 0.0f;
  float ripenTime_ = 10.0f;
  float burstAge_ = 0.0f;
  float squash_ = 0.0f;  // seconds left of the squash after a touch that did not burst it
};

}  // namespace fb
