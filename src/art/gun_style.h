#pragma once

// The look of each of the eight guns, shared by their 3D textures and their icons: colours and a
// surface pattern that get louder with the gun's rarity.

#include <glm/glm.hpp>

namespace fb {

struct GunStyle {
  glm::vec4 body;
  glm::vec4 accent;
  glm::vec4 glow;  // alpha 0: no rarity glow
  enum class Pattern { Plain, Panels, Camo, Stripes, Hexes, Tiger, Carbon, Jewels } pattern;
};

// `gun` is 1..8; other values give gun 1.
const GunStyle& gunStyle(int gun);

// The pattern's colour at a point, `p` in texture units (one repeat per unit).
glm::vec4 gunPatternColor(const GunStyle& style, glm::vec2 p);

}  // namespace fb
