/*
 * Paints the 3D surface textures in code and lists them by asset name. Most go through tile, which
 * asks a colour function for each pixel and makes the result opaque; the disc tops work on a
 * Canvas directly, shading the ground first and laying shapes over it. Stripes, planks and panels
 * come from fract of a coordinate times a whole number, so they meet again at the texture's edge.
 * Noise seeds are constants, which keeps the pictures the same on every run.
 */
#include "art/texture_recipes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/gun_style.h"
#include "art/palette.h"
#include "platform/assets/asset_random.h"
#include "platform/assets/canvas.h"
#include "platform/assets/value_noise.h"

namespace fb {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265358979f;

float fract(float v) {
  return v - std::floor(v);
}

// Fills every pixel from `color(u, v)`, u and v in [0, 1) across the texture.
Image tile(int size, const std::function<vec4(vec2)>& color) {
  Canvas c(size, size);
  const float inv = 1.0f / static_cast<float>(size);
  c.shadeAll([&](vec2 p, vec4) {
    // Colour functions may overshoot: a pale plank with red 0.91, shade 1.08 and a tone factor of
    // 1.06 comes to about 1.05. Clamping here spares each of them the check.
    vec4 out = glm::clamp(color(p * inv), 0.0f, 1.0f);
    out.a = 1.0f;
    return out;
  });
  return c.toImage(0, true);
}

// Honey-coloured planks running along v, four across, ends staggered, with grain and dark seams.
Image floorPlanks() {
  const ValueNoise grain(11u, 64);
  const ValueNoise tone(12u, 16);
  return tile(512, [&](vec2 uv) {
    const float across = uv.x * 4.0f;
    const int plank = static_cast<int>(std::floor(across));
    const float inPlank = fract(across);
    // Gives planks 0 to 3 the offsets 0, 0.7, 0.4 and 0.1, so board ends in neighbouring planks do
    // not line up.
    const float stagger = static_cast<float>((plank * 37) % 10) / 10.0f;
    const float along = fract(uv.y * 2.0f + stagger);
    // Numbers the boards. The row part is at most 2, so steps of 7 per plank keep the numbers
    // apart: plank 1 uses 7 to 9.
    const int piece = static_cast<int>(std::floor(uv.y * 2.0f + stagger)) + plank * 7;
    // The generator is rebuilt for each pixel from the board's number, so all pixels of one board
    // draw the same shade.
    AssetRandom pieceRandom(static_cast<std::uint64_t>(piece * 131 + 17));
    const float shade = pieceRandom.range(0.86f, 1.08f);
    // Scaling u by 64 but v by 4 stretches the noise along the plank, and adding the board number
    // shifts it so that boards differ in grain.
    const float g = grain.fractal({uv.x * 64.0f + static_cast<float>(piece), uv.y * 4.0f}, 3);
    const float rings = 0.5f + 0.5f * std::sin((g * 9.0f + inPlank * 3.0f) * kPi);
    vec3 wood = glm::mix(vec3(hexColor(0xD9A066)), vec3(hexColor(0xE9BC86)), rings * 0.6f);
    wood *= shade * (0.94f + 0.12f * tone.fractal(uv * 16.0f, 2));
    const float seamX =
        glm::smoothstep(0.0f, 0.025f, inPlank) * glm::smoothstep(0.0f, 0.025f, 1.0f - inPlank);
    const float seamY = glm::smoothstep(0.0f, 0.012f, along) * glm::smoothstep(0.0f, 0.012f, 1.0f - along);
    // Taking the smaller of the two seams keeps a corner from being darkened twice; the darkest
    // point stays at 0.45.
    wood *= glm::mix(0.45f, 1.0f, std::min(seamX, seamY));
    return vec4(wood, 1.0f);
  });
}

// Soft pastel wallpaper: wide and narrow stripes with a faint diamond print.
Image wallpaper() {
  const ValueNoise speckle(21u, 32);
  return tile(256, [&](vec2 uv) {
    const float stripe = fract(uv.x * 4.0f);
    const float wide = glm::smoothstep(0.0f, 0.02f, stripe) * (1.0f - glm::smoothstep(0.48f, 0.5f, stripe));
    const float thin = 1.0f - glm::smoothstep(0.0f, 0.02f, std::abs(stripe - 0.75f) - 0.02f);
    vec3 c = glm::mix(vec3(hexColor(0xBFE3F2)), vec3(hexColor(0xD4EDF7)), wide);
    c = glm::mix(c, vec3(hexColor(0xFFFFFF)), thin * 0.6f);
    // Diamonds fall at 0.125 and 0.625 of each stripe period. The wide stripe fills the first
    // half, so multiplying by it below leaves only the first of the two.
    const vec2 cell = glm::abs(vec2(fract(uv.x * 8.0f + 0.25f), fract(uv.y * 8.0f)) - 0.5f);
    const float diamond = 1.0f - glm::smoothstep(0.07f, 0.1f, cell.x + cell.y);
    c = glm::mix(c, vec3(hexColor(0xFFFFFF)), diamond * wide * 0.35f);
    c *= 0.97f + 0.06f * speckle.fractal(uv * 32.0f, 2);
    return vec4(c, 1.0f);
  });
}

Image woodGrain() {
  const ValueNoise grain(31u, 8);
  return tile(256, [&](vec2 uv) {
    const float g = grain.fractal({uv.x * 8.0f, uv.y * 2.0f}, 4);
    // Twelve straight rings across u, which the noise pushes sideways to make them wander.
    const float rings = 0.5f + 0.5f * std::sin((uv.x * 12.0f + g * 6.0f) * 2.0f * kPi);
    vec3 c = glm::mix(vec3(hexColor(0x9C5B2E)), vec3(hexColor(0xC48347)), rings * 0.7f + g * 0.3f);
    return vec4(c, 1.0f);
  });
}

Image brushedMetal() {
  const ValueNoise streak(41u, 256);
  return tile(256, [&](vec2 uv) {
    // Hardly varying along u and quickly along v, the noise becomes fine streaks running along u.
    const float s = streak.fractal({uv.x * 4.0f, uv.y * 256.0f}, 3);
    float v = 0.72f + 0.12f * s;
    const vec2 cell{fract(uv.x * 2.0f), fract(uv.y * 2.0f)};
    const float seam = std::min(glm::smoothstep(0.0f, 0.012f, cell.x), glm::smoothstep(0.0f, 0.012f, cell.y));
    v *= glm::mix(0.6f, 1.0f, seam);
    // Positions within one panel, which is half the texture wide: each rivet sits 0.06 from the
    // nearest panel edges. The modulo below repeats them in all four panels.
    for (const vec2 rivet :
         {vec2{0.06f, 0.06f}, vec2{0.44f, 0.06f}, vec2{0.06f, 0.44f}, vec2{0.44f, 0.44f}}) {
      const vec2 d = glm::mod(uv, vec2(0.5f)) - rivet;
      const float r = glm::length(d);
      if (r < 0.018f) {
        // Shading from light to dark along the diagonal makes the flat spot look domed.
        v = glm::mix(0.95f, 0.6f, glm::smoothstep(-0.012f, 0.012f, d.x + d.y));
      }
    }
    return vec4(v * 0.95f, v * 0.98f, v * 1.04f, 1.0f);
  });
}

// The disc's top, mapped polar: centre of the texture is the centre of the disc, its edge the rim.
Image frisbeeTop(bool special) {
  Canvas c(256, 256);
  const vec2 o{128.0f, 128.0f};
  c.shadeAll([&](vec2 p, vec4) {
    // r is 1 at the middle of each side and reaches about 1.41 in the corners, which lie outside
    // the disc.
    const float r = glm::length(p - o) / 128.0f;
    const float angle = std::atan2(p.y - o.y, p.x - o.x);
    vec3 base = special ? glm::mix(vec3(hexColor(0xFFE36B)), vec3(hexColor(0xF0A018)), r)
                        : glm::mix(vec3(hexColor(0xFF7A50)), vec3(hexColor(0xF03C2A)), r);
    const float ridge = 0.5f + 0.5f * std::cos(r * 60.0f);
    base *= 0.96f + 0.05f * ridge;
    if (r > 0.9f) {
      base *= special ? 0.82f : 0.78f;
    }
    const float band = 1.0f - glm::smoothstep(0.0f, 0.012f, std::abs(r - 0.7f) - 0.035f);
    base = glm::mix(base, special ? vec3(hexColor(0xFFFFFF)) : vec3(hexColor(0xFFF4E0)), band);
    if (special) {
      // Ten thin rays, kept between the pale band and the darker rim. The max drops the negative
      // half of the cosine, which an even power would otherwise turn into ten more rays.
      const float sparkle =
          std::pow(std::max(0.0f, std::cos(angle * 10.0f)), 24.0f) * (r > 0.74f && r < 0.88f);
      base = glm::mix(base, vec3(1.0f), sparkle * 0.8f);
    }
    return vec4(base, 1.0f);
  });
  const Shape centre = special ? shapes::star(o, 58.0f, 0.45f, 5, 4.0f) : shapes::circle(o, 40.0f);
  // The same shape grown by 4 pixels goes down first, so that its border shows as an outline
  // around the centre filled next.
  c.fill(shapes::offset(centre, 4.0f), special ? hexColor(0xC0700A) : hexColor(0xFFFFFF, 0.9f));
  c.fill(centre, special ? paints::radial(o, 58.0f, hexColor(0xFFFFFF), hexColor(0xFFD23F))
                         : paints::radial(o, 40.0f, hexColor(0xFFE45C), hexColor(0xFFB02E)));
  if (special) {
    for (int i = 0; i < 8; ++i) {
      // Eight stars 45 degrees apart, starting at 22.5, set 100 pixels out, which is r = 0.78.
      const float a = static_cast<float>(i) * kPi / 4.0f + kPi / 8.0f;
      c.fill(shapes::star(o + vec2(std::cos(a), std::sin(a)) * 100.0f, 9.0f, 0.45f, 5),
             hexColor(0xFFFFFF, 0.95f));
    }
  } else {
    c.fill(shapes::star(o, 22.0f, 0.45f, 5, 2.0f), hexColor(0xFF5A36));
  }
  return c.toImage(0, false);
}

// The launcher's painted skin: u around the barrel, v along it. Blue body, a hazard band near the
// muzzle (high v), panel seams.
Image launcherSkin() {
  const ValueNoise wear(51u, 16);
  return tile(256, [&](vec2 uv) {
    vec3 c = glm::mix(vec3(hexColor(0x3B7BE0)), vec3(hexColor(0x2E62C2)), uv.y);
    c *= 0.95f + 0.08f * wear.fractal(uv * 16.0f, 3);
    if (uv.y > 0.78f && uv.y < 0.92f) {
      // A whole 8 around u lets the slanted hazard stripes close up where the skin meets itself.
      const float diag = fract((uv.x * 8.0f + uv.y * 4.0f));
      c = diag < 0.5f ? vec3(hexColor(0xFFCC22)) : vec3(hexColor(0x2A2A30));
    }
    // Seams lie at v = 1/6, 1/2 and 5/6. The last one crosses the hazard band, so this has to come
    // after the band is painted.
    const float seam = 1.0f - glm::smoothstep(0.0f, 0.006f, std::abs(fract(uv.y * 3.0f) - 0.5f) - 0.004f);
    c *= 1.0f - seam * 0.35f;
    const float stripe = 1.0f - glm::smoothstep(0.0f, 0.01f, std::abs(fract(uv.x * 2.0f) - 0.5f) - 0.03f);
    c = glm::mix(c, vec3(hexColor(0xFFFFFF)), stripe * (uv.y < 0.75f ? 0.8f : 0.0f));
    return vec4(c, 1.0f);
  });
}

Image gunSkin(int gun) {
  const GunStyle& style = gunStyle(gun);
  return tile(256, [&style](vec2 uv) { return gunPatternColor(style, uv); });
}

}  // namespace

RecipeTable<TextureRecipe> textureRecipes() {
  RecipeTable<TextureRecipe> table{
      {"floor", floorPlanks},
      {"wall", wallpaper},
      {"wood", woodGrain},
      {"metal", brushedMetal},
      {"frisbee", [] { return frisbeeTop(false); }},
      {"frisbee_special", [] { return frisbeeTop(true); }},
      {"launcher", launcherSkin},
  };
  // Makes gun1 to gun8. Each lambda copies the number, because it runs after the loop variable is
  // gone.
  for (int gun = 1; gun <= 8; ++gun) {
    table.emplace_back("gun" + std::to_string(gun), [gun] { return gunSkin(gun); });
  }
  return table;
}

}  // namespace fb
