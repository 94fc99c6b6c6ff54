#pragma once

#include <unordered_map>

#include "platform/core/component.h"

namespace fb {

// Dresses the tough frisbees in play so they look it: a frisbee thrown with more health than a
// normal one wears `Tough`, and `Cracked` once the crosshair has taken some of it. It watches
// the copies at the scene root and only changes how they look.
class ToughLook : public ComponentOf<ToughLook> {
 public:
  static const ComponentType& describe();

  void update() override;

  std::int32_t NormalHealth = 2;  // more than this is tough
  TextureRef Tough;
  TextureRef Cracked;

 private:
  void dress(const GameObject& frisbee, const TextureRef& texture);

  struct Worn {
    std::int32_t health = 0;  // when first seen
    bool cracked = false;
  };
  std::unordered_map<ObjectId, Worn> tough_;
};

}  // namespace fb
