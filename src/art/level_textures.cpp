#include "art/level_textures.h"

#include <cmath>
#include <iterator>

#include "art/palette.h"
#include "platform/assets/canvas.h"

namespace fb {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265358979f;

enum class Damage { None, Cracked, Shattered };

// Each crack is a dark split inside a wider rim of `edge`, so it reads against the dark steel as
// well as the light: pale where the steel only gave, glowing hot where it is about to go.
void drawCracks(Canvas& c, const vec2 (*cracks)[3], int count, float width, vec4 edge) {
  for (int i = 0; i < count; ++i) {
    c.fill(shapes::capsule(cracks[i][0], cracks[i][1], width * 2.2f), edge);
    c.fill(shapes::capsule(cracks[i][1], cracks[i][2], width * 1.7f), edge);
  }
  for (int i = 0; i < count; ++i) {
    c.fill(shapes::capsule(cracks[i][0], cracks[i][1], width), hexColor(0x10141C));
    c.fill(shapes::capsule(cracks[i][1], cracks[i][2], width * 0.77f), hexColor(0x10141C));
  }
}

// A tough frisbee's top, mapped polar like the others: steel with a dark armour ring and rivets,
// so it reads as harder than the red ones at a glance; cracked once the crosshair has hurt it,
// and split all over, the steel glowing hot along the splits, once it is about to go.
Image toughTop(Damage damage) {
  Canvas c(256, 256);
  const vec2 o{128.0f, 128.0f};
  c.shadeAll([&](vec2 p, vec4) {
    const float r = glm::length(p - o) / 128.0f;
    vec3 base = glm::mix(vec3(hexColor(0x9FB4CC)), vec3(hexColor(0x4F627A)), r);
    base *= 0.95f + 0.05f * std::cos(r * 40.0f);
    if (r > 0.62f && r < 0.8f) {
      base = vec3(hexColor(0x2C3442));
    }
    if (r > 0.9f) {
      base *= 0.7f;
    }
    return vec4(base, 1.0f);
  });
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * kPi / 5.0f;
    const vec2 at = o + vec2(std::cos(a), std::sin(a)) * 91.0f;
    c.fill(shapes::circle(at, 6.0f), hexColor(0xDDE6F0));
    c.fill(shapes::circle(at + vec2(1.5f, -1.5f), 3.0f), hexColor(0x8896A8));
  }
  c.fill(shapes::offset(shapes::circle(o, 36.0f), 4.0f), hexColor(0x1E2430));
  c.fill(shapes::circle(o, 36.0f), paints::radial(o, 36.0f, hexColor(0xE8EEF6), hexColor(0x7F92AA)));
  static const vec2 firstCracks[][3] = {{{128, 128}, {170, 150}, {226, 140}},
                                        {{128, 128}, {100, 170}, {84, 228}},
                                        {{128, 128}, {92, 104}, {34, 96}},
                                        {{170, 150}, {186, 196}, {200, 214}}};
  static const vec2 moreCracks[][3] = {
      {{128, 128}, {150, 84}, {168, 26}},   {{128, 128}, {176, 112}, {236, 92}},
      {{128, 128}, {132, 180}, {150, 238}}, {{128, 128}, {84, 136}, {22, 150}},
      {{92, 104}, {76, 58}, {80, 24}},      {{100, 170}, {58, 188}, {30, 206}},
      {{170, 150}, {214, 176}, {232, 196}}};
  const int first = static_cast<int>(std::size(firstCracks));
  if (damage == Damage::Shattered) {
    drawCracks(c, moreCracks, static_cast<int>(std::size(moreCracks)), 3.0f, hexColor(0xFF8A3D));
    drawCracks(c, firstCracks, first, 3.4f, hexColor(0xFF8A3D));
  } else if (damage == Damage::Cracked) {
    drawCracks(c, firstCracks, first, 3.0f, hexColor(0xE8EEF6));
  }
  return c.toImage(0, false);
}

}  // namespace

RecipeTable<TextureRecipe> levelTextureRecipes() {
  return {
      {"frisbee_tough", [] { return toughTop(Damage::None); }},
      {"frisbee_tough_cracked", [] { return toughTop(Damage::Cracked); }},
      {"frisbee_tough_shattered", [] { return toughTop(Damage::Shattered); }},
  };
}

}  // namespace fb
