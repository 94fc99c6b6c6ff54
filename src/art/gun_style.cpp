/*
 * Looks up a gun's colours in a constant table and paints its surface pattern one point at a time.
 * gunStyle turns a gun number into a table row; gunPatternColor hands that row to patternColor,
 * which blends the body and accent colours, then clamps the blend and makes it opaque. The noise
 * is rebuilt from fixed seeds on every call, so no state carries over from one point to the next.
 */
#include "art/gun_style.h"

#include <array>
#include <cmath>

#include "art/palette.h"
#include "platform/assets/value_noise.h"

namespace fb {
namespace {

using P = GunStyle::Pattern;

// A row's index is the gun number minus one, so moving a row changes which gun wears it. Glow
// starts at the fourth row with alpha 0.35 and rises to 0.8 in the last.
const std::array<GunStyle, 8> kStyles{{
    {hexColor(0x8A9A78), hexColor(0x4C5644), hexColor(0, 0.0f), P::Plain},
    {hexColor(0x3D86E0), hexColor(0x1E3F78), hexColor(0, 0.0f), P::Panels},
    {hexColor(0x6E9A45), hexColor(0x3C5A26), hexColor(0, 0.0f), P::Camo},
    {hexColor(0xE04545), hexColor(0xFFF1E0), hexColor(0xFF6A4A, 0.35f), P::Stripes},
    {hexColor(0x9250E0), hexColor(0x3DE6FF), hexColor(0xB46CFF, 0.5f), P::Hexes},
    {hexColor(0xFF8C1F), hexColor(0x2A1A10), hexColor(0xFFB13D, 0.55f), P::Tiger},
    {hexColor(0x23C9D6), hexColor(0x1B2230), hexColor(0x3DFFF2, 0.65f), P::Carbon},
    {hexColor(0xFFC83D), hexColor(0xFFFFFF), hexColor(0xFFE27A, 0.8f), P::Jewels},
}};

float fract(float v) {
  return v - std::floor(v);
}

glm::vec4 hexes(const GunStyle& s, glm::vec2 p) {
  // Distance to the nearest hexagon centre on a tiling lattice: thin glowing cell borders.
  const glm::vec2 q = p * 6.0f;
  const glm::vec2 r{1.0f, 1.7320508f};
  const glm::vec2 h = r * 0.5f;
  // The hexagon centres form two rectangular grids, half a cell apart; a and b are the point's
  // offsets from the nearest centre of each, and the shorter one wins.
  const glm::vec2 a = glm::mod(q, r) - h;
  const glm::vec2 b = glm::mod(q - h, r) - h;
  const glm::vec2 g = glm::dot(a, a) < glm::dot(b, b) ? a : b;
  const glm::vec2 ag = glm::abs(g);
  // Distance to the cell border: 0.5 at the centre, 0 on the border. For ag = (0.5, 0) the larger
  // term is 0.5, so edge is 0 and the accent shows in full.
  const float edge = 0.5f - std::max(glm::dot(ag, glm::normalize(r)), ag.x);
  const float line = 1.0f - glm::smoothstep(0.02f, 0.07f, edge);
  return glm::mix(s.body * glm::vec4(0.9f, 0.9f, 0.9f, 1.0f), s.accent, line);
}

glm::vec4 patternColor(const GunStyle& s, glm::vec2 p) {
  const ValueNoise noise(97u, 8);
  const float grain = noise.fractal(p * 8.0f, 3);
  switch (s.pattern) {
    case P::Plain:
      return s.body * (0.92f + 0.12f * grain);
    case P::Panels: {
      const glm::vec2 cell = glm::abs(glm::vec2(fract(p.x * 2.0f), fract(p.y * 2.0f)) - 0.5f);
      const float seam = glm::smoothstep(0.46f, 0.49f, std::max(cell.x, cell.y));
      return glm::mix(s.body * (0.95f + 0.1f * grain), s.accent, seam);
    }
    case P::Camo: {
      const ValueNoise blobs(31u, 4);
      const float n1 = blobs.fractal(p * 4.0f, 2);
      const float n2 = ValueNoise(57u, 4).fractal(p * 4.0f + 3.0f, 2);
      glm::vec4 c = s.body;
      c = glm::mix(c, s.accent, glm::smoothstep(0.52f, 0.56f, n1));
      c = glm::mix(c, hexColor(0xB5A770), glm::smoothstep(0.6f, 0.64f, n2));
      return c;
    }
    case P::Stripes: {
      const float band = fract((p.x + p.y) * 4.0f);
      // Rises at the start of the band and falls again near a quarter of it: band 0.12 is full
      // accent, band 0.5 plain body.
      const float stripe = glm::smoothstep(0.0f, 0.04f, band) * (1.0f - glm::smoothstep(0.22f, 0.26f, band));
      return glm::mix(s.body * (0.95f + 0.1f * grain), s.accent, stripe);
    }
    case P::Hexes:
      return hexes(s, p);
    case P::Tiger: {
      const float wobble = ValueNoise(71u, 4).fractal(p * 4.0f, 2) * 0.6f;
      const float band = fract(p.x * 5.0f + wobble);
      const float stripe = glm::smoothstep(0.0f, 0.06f, band) * (1.0f - glm::smoothstep(0.18f, 0.3f, band));
      return glm::mix(s.body * (0.95f + 0.12f * grain), s.accent, stripe);
    }
    case P::Carbon: {
      const glm::vec2 w{fract(p.x * 16.0f), fract(p.y * 16.0f)};
      // Compared with 0, not 1, because the remainder of a negative odd sum is -1.
      const bool odd =
          (static_cast<int>(std::floor(p.x * 16.0f)) + static_cast<int>(std::floor(p.y * 16.0f))) % 2 != 0;
      const float weave = 0.6f + 0.4f * std::sin((odd ? w.x : w.y) * 3.14159f);
      const glm::vec4 base = s.accent * (0.7f + 0.5f * weave);
      const float rib = fract(p.y * 2.0f);
      const float neon = 1.0f - glm::smoothstep(0.0f, 0.05f, std::abs(rib - 0.5f));
      return glm::mix(base, s.body, neon);
    }
    case P::Jewels: {
      const glm::vec2 cell = glm::vec2(fract(p.x * 4.0f), fract(p.y * 4.0f)) - 0.5f;
      const float diamond = std::abs(cell.x) + std::abs(cell.y);
      const float gem = 1.0f - glm::smoothstep(0.14f, 0.18f, diamond);
      const float shine = 0.85f + 0.3f * grain;
      glm::vec4 c = s.body * shine;
      c = glm::mix(c, glm::mix(hexColor(0xFFFFFF), hexColor(0x7AD8FF), cell.x + 0.5f), gem);
      return c;
    }
  }
  return s.body;
}

}  // namespace

const GunStyle& gunStyle(int gun) {
  return kStyles[(gun >= 1 && gun <= 8) ? gun - 1 : 0];
}

glm::vec4 gunPatternColor(const GunStyle& style, glm::vec2 p) {
  // Carbon scales the accent by up to 1.2, and scaling a colour scales its alpha too, hence the
  // clamp and the fixed alpha.
  glm::vec4 c = glm::clamp(patternColor(style, p), 0.0f, 1.0f);
  c.a = 1.0f;
  return c;
}

}  // namespace fb
