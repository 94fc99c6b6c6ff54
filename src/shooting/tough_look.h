#pragma once

#include <unordered_map>

#include "platform/core/component.h"

namespace fb {

// Dresses the tough frisbees in play so they look it and show their damage: a frisbee thrown with
// more health than a normal one wears `Tough`, `Cracked` once the crosshair has taken some of it
// and `Shattered` once half of it is gone. It watches the copies at the scene root and only
// changes how they look.
class ToughLook : public ComponentOf<ToughLook> {
 public:
  static const ComponentType& describe();

  void update() override;

  std::int32_t NormalHealth = 2;  // more than this is tough
  TextureRef Tough;
  TextureRef Cracked;
  TextureRef Shattered;

 private:
  enum class Wear { Whole, Cracked, Shattered };
  struct Worn {
    std::int32_t health = 0;  // when first seen
    Wear wear = Wear::Whole;
  };

  static Wear wearOf(const Worn& worn, std::int32_t health);
  const TextureRef& textureOf(Wear wear) const;
  void dress(const GameObject& frisbee, const TextureRef& texture);

  std::unordered_map<ObjectId, Worn> tough_;
};

}  // namespace fb
