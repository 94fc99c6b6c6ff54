/*
 * Paints the pictures of the menu screens in code, each on a canvas of its own, and offers them as
 * a table of names and functions. menuPictureRecipes only builds the table; a picture is drawn
 * when its function runs. The drawing functions layer from back to front, so the order of their
 * calls decides what stays visible. Scattered details come from random generators with fixed
 * seeds, created inside each function that needs one, so the pictures share no state. Only the new
 * badge and the prizes ask for lettering.
 */
#include "art/menu_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "art/paint_helpers.h"
#include "art/palette.h"
#include "platform/assets/asset_random.h"
#include "platform/assets/canvas.h"
#include "platform/assets/text_on_demand.h"

namespace fb {
namespace {

using glm::vec2;
using glm::vec4;
using namespace shapes;

constexpr float kPi = 3.14159265358979f;

// Call it before filling the shape itself, or the shadow lands on top of it.
void shadow(Canvas& c, const Shape& s, vec2 by, float blur, float alpha) {
  c.fill(translate(s, by), vec4(0.03f, 0.05f, 0.16f, alpha), blur);
}

void gloss(Canvas& c, const Shape& s, float strength) {
  // The shine ends just above the middle: for a shape from y 6 to 114, mid is 57.84. Intersecting
  // with the shape shrunk by 4 keeps the shine off its rim.
  const float mid = glm::mix(s.lo.y, s.hi.y, 0.48f);
  c.fill(intersect(offset(s, -4.0f), roundedRect({(s.lo.x + s.hi.x) * 0.5f, (s.lo.y + mid) * 0.5f},
                                                 {(s.hi.x - s.lo.x) * 0.5f, (mid - s.lo.y) * 0.5f}, 2.0f)),
         paints::linear({0.0f, s.lo.y}, white(strength), {0.0f, mid}, white(strength * 0.2f)));
}

// Every measure is a fraction of r, so the same coin serves the small ones of the burst and the
// larger ones of the prizes.
void goldCoin(Canvas& c, vec2 o, float r) {
  const Shape outer = circle(o, r);
  shadow(c, outer, {0, r * 0.1f}, r * 0.15f, 0.35f);
  c.fill(outer, hexColor(0xC77A0A));
  // The face has 0.94 of the radius and sits 0.06 r higher, so it touches the rim at the top and
  // leaves a dark crescent 0.12 r thick at the bottom: 3.6 pixels for r = 30.
  c.fill(circle(o - vec2(0, r * 0.06f), r * 0.94f), vertical(outer, hexColor(0xFFE675), hexColor(0xF5A316)));
  const Shape inner = circle(o - vec2(0, r * 0.06f), r * 0.68f);
  // The gradient runs from dark to light, against that of the face, so the middle reads as sunken.
  c.fill(inner, vertical(inner, hexColor(0xF2A51C), hexColor(0xFFD44A)));
  const Shape mark = star(o - vec2(0, r * 0.08f), r * 0.46f, 0.5f, 5, r * 0.05f);
  c.fill(mark, vertical(mark, hexColor(0xFFF6B0), hexColor(0xFFCF45)));
  c.fill(intersect(outer, ellipse(o + vec2(-0.3f, -0.52f) * r, vec2(0.5f, 0.22f) * r)), white(0.5f), 2.0f);
}

void sparkle(Canvas& c, vec2 p, float r, vec4 color) {
  c.fill(star(p, r * 1.6f, 0.4f, 4), white(0.25f * color.a), r);
  c.fill(star(p, r, 0.22f, 4), color);
}

// Lettering from the font with a dark outline, a drop shadow and a two-tone fill, centred on `at`.
void lettering(Canvas& c, TextLettering* text, std::string_view word, int pixels, vec2 at, vec4 top,
               vec4 bottom, vec4 outline, float width) {
  // Without lettering nothing is painted, and the badge or prize keeps its background only.
  if (text == nullptr || !text->available()) {
    return;
  }
  const Image mask = text->render(word, pixels, true);
  const vec2 origin = glm::floor(at - vec2(mask.width, mask.height) * 0.5f);
  // Blends the word's mask in one colour per row, shifted by `by`; only the mask's alpha counts,
  // and pixels outside the canvas are skipped.
  auto stamp = [&](vec2 by, auto colorAt) {
    for (int y = 0; y < mask.height; ++y) {
      for (int x = 0; x < mask.width; ++x) {
        const float a = mask.pixel(x, y)[3] / 255.0f;
        const int cx = static_cast<int>(origin.x + by.x) + x;
        const int cy = static_cast<int>(origin.y + by.y) + y;
        if (a > 0.0f && cx >= 0 && cy >= 0 && cx < c.width() && cy < c.height()) {
          c.blendPixel(cx, cy, colorAt(y), a);
        }
      }
    }
  };
  // Shadow, outline and fill must go down in this order. The shadow drops 3 pixels further than
  // the outline reaches, so it still shows below it.
  stamp({0.0f, width + 3.0f}, [](int) { return vec4(0.02f, 0.04f, 0.15f, 0.35f); });
  // Sixteen copies, 22.5 degrees apart on a circle of radius `width`, merge into an outline around
  // the letters.
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * kPi / 8.0f;
    stamp(vec2(std::cos(a), std::sin(a)) * width, [outline](int) { return outline; });
  }
  stamp({0.0f, 0.0f}, [&](int y) {
    return glm::mix(top, bottom, glm::smoothstep(0.3f, 0.8f, static_cast<float>(y) / mask.height));
  });
}

// ---- screens -------------------------------------------------------------------------------

// Night-blue arena light: a glow from the top, slanted beams, faint frisbee rings drifting and
// a scatter of sparkles. Drawn small and stretched over the whole screen.
Image backdrop() {
  Canvas c(270, 512);
  c.shadeAll([](vec2 p, vec4) {
    const float t = p.y / 512.0f;
    glm::vec3 base = glm::mix(glm::vec3(0.16f, 0.30f, 0.66f), glm::vec3(0.07f, 0.09f, 0.28f), t);
    // The glow is centred above the top edge and fades with distance, more slowly downwards than
    // sideways.
    const float glow = std::exp(-glm::length((p - vec2(135.0f, -40.0f)) / vec2(190.0f, 260.0f)) * 2.2f);
    base += glm::vec3(0.30f, 0.42f, 0.60f) * glow;
    for (int beam = 0; beam < 4; ++beam) {
      const float x0 = 20.0f + static_cast<float>(beam) * 78.0f;
      // Horizontal distance from the beam's middle line, which moves right by 0.38 pixels a row:
      // beam 0 starts at x 20 and is at x 96 in row 200.
      const float d = std::abs((p.x - x0) - (p.y - 0.0f) * 0.38f);
      const float width = 14.0f + static_cast<float>(beam % 2) * 10.0f;
      base += glm::vec3(0.08f, 0.11f, 0.16f) * (1.0f - glm::smoothstep(0.0f, width, d)) * (1.0f - t * 0.9f);
    }
    const float vignette = glm::smoothstep(0.55f, 1.25f, glm::length((p - vec2(135, 256)) / vec2(170, 300)));
    base *= 1.0f - 0.45f * vignette;
    return vec4(base, 1.0f);
  });
  // Rings and sparkles draw from one sequence, so an extra draw in the first loop also moves every
  // sparkle.
  AssetRandom rng(4242);
  for (int i = 0; i < 9; ++i) {
    const vec2 o{rng.range(10, 260), rng.range(40, 500)};
    const float r = rng.range(14, 30);
    c.stroke(ellipse(o, {r, r * 0.42f}), 2.2f, white(0.07f));
    c.fill(ellipse(o, vec2(r, r * 0.42f) * 0.45f), white(0.04f));
  }
  for (int i = 0; i < 26; ++i) {
    sparkle(c, {rng.range(4, 266), rng.range(4, 508)}, rng.range(1.2f, 3.2f), white(rng.range(0.25f, 0.7f)));
  }
  return c.toImage();
}

// A glassy level tile; the level's number is its label and its stars sit below it.
Image tile() {
  Canvas c(128, 128);
  const Shape body = roundedRect({64.0f, 60.0f}, {56.0f, 54.0f}, 22.0f);
  shadow(c, body, {0.0f, 6.0f}, 6.0f, 0.45f);
  // This copy, 5 pixels lower, shows only below the body and gives the tile its thickness.
  c.fill(translate(body, {0.0f, 5.0f}), hexColor(0x15408F));
  c.fill(body, vertical(body, hexColor(0x6FD0FF), hexColor(0x2B6FE0)));
  c.fill(offset(body, -7.0f), vertical(body, hexColor(0x58B8FF), hexColor(0x2F7CEB)));
  gloss(c, body, 0.5f);
  c.stroke(body, 3.0f, hexColor(0x12357A, 0.95f));
  return c.toImage(0);
}

// A light card for the items of lists; its corners keep their size when it is stretched.
Image card() {
  Canvas c(96, 96);
  const Shape body = roundedRect({48.0f, 46.0f}, {40.0f, 38.0f}, 18.0f);
  shadow(c, body, {0.0f, 4.0f}, 5.0f, 0.4f);
  c.fill(offset(body, 2.5f), hexColor(0x6F86B8));
  c.fill(body, vertical(body, hexColor(0xFFFFFF), hexColor(0xDCE6F6)));
  c.stroke(offset(body, -4.0f), 1.5f, white(0.9f));
  return c.toImage(30);
}

Image starIcon() {
  Canvas c(128, 128);
  const vec2 o{64, 66};
  const Shape s = star(o, 56.0f, 0.5f, 5, 6.0f);
  shadow(c, s, {0, 5}, 6.0f, 0.4f);
  c.fill(offset(s, 4.0f), hexColor(0xB65A06));
  c.fill(s, vertical(s, hexColor(0xFFF27A), hexColor(0xFF9F1A)));
  // Its gradient has less contrast than the one beneath, so the 9 pixels left uncovered around it
  // look like a bevel.
  c.fill(offset(s, -9.0f), vertical(s, hexColor(0xFFE350), hexColor(0xFFB526)));
  c.fill(intersect(offset(s, -6.0f), ellipse(o + vec2(-10, -22), {30, 14})), white(0.5f), 2.0f);
  return c.toImage();
}

Image newBadge(TextLettering* text) {
  Canvas c(160, 80);
  const Shape body = roundedRect({80, 38}, {70, 28}, 26);
  shadow(c, body, {0, 5}, 5.0f, 0.4f);
  c.fill(offset(body, 3.0f), hexColor(0x7A0A1E));
  c.fill(body, vertical(body, hexColor(0xFF6B7E), hexColor(0xE0203F)));
  gloss(c, body, 0.45f);
  lettering(c, text, "NEW", 34, {80, 38}, white(), hexColor(0xFFE3E8), hexColor(0x7A0A1E), 2.5f);
  return c.toImage();
}

Image ownedBadge() {
  Canvas c(128, 128);
  const vec2 o{64, 62};
  const Shape disc = circle(o, 50.0f);
  shadow(c, disc, {0, 5}, 6.0f, 0.4f);
  c.fill(offset(disc, 4.0f), hexColor(0x0E5A2A));
  c.fill(disc, vertical(disc, hexColor(0x7BF08C), hexColor(0x1FAE4C)));
  gloss(c, disc, 0.45f);
  // Joined into one shape so that the half-transparent shadow below is not twice as dark where the
  // strokes meet.
  const Shape tick = unite(capsule({40, 64}, {57, 82}, 8.0f), capsule({57, 82}, {90, 44}, 8.0f));
  c.fill(translate(tick, {0, 3}), hexColor(0x0E5A2A, 0.6f), 2.0f);
  c.fill(tick, white());
  return c.toImage();
}

// One roulette prize: a pile of coins behind the amount, louder for larger prizes.
Image prizePicture(int coins, TextLettering* text) {
  Canvas c(256, 256);
  // Ranks run from 0 to 4 and index `rims`, so a new rank needs a colour there too. 300 coins give
  // rank 2, 299 would give rank 1.
  const int rank = coins >= 1000 ? 4 : coins >= 500 ? 3 : coins >= 300 ? 2 : coins >= 200 ? 1 : 0;
  const std::array<std::uint32_t, 5> rims{0x2F7CEB, 0x22B07A, 0xA04BE0, 0xF08A1A, 0xF03A5A};
  const vec2 o{128, 128};
  const Shape plate = circle(o, 112.0f);
  shadow(c, plate, {0, 8}, 10.0f, 0.45f);
  c.fill(plate, paints::radial(o, 112.0f, hexColor(rims[rank]) * vec4(1.35f, 1.35f, 1.35f, 1.0f),
                               hexColor(rims[rank]) * vec4(0.55f, 0.55f, 0.6f, 1.0f)));
  for (int ray = 0; ray < 12; ++ray) {
    const float a = static_cast<float>(ray) * kPi / 6.0f;
    const vec2 d{std::cos(a), std::sin(a)};
    const vec2 side{-d.y, d.x};
    // Each ray is a triangle about 23 degrees wide, set every 30 degrees, so gaps remain between
    // them. It is longer than the plate's radius and gets cut off 6 pixels inside the rim.
    c.fill(intersect(offset(plate, -6.0f),
                     polygon({o, o + d * 120.0f + side * 24.0f, o + d * 120.0f - side * 24.0f})),
           white(0.10f));
  }
  c.stroke(plate, 7.0f, hexColor(0xFFE27A));
  c.stroke(offset(plate, -7.0f), 2.0f, white(0.4f));
  const int pile = 2 + rank;
  for (int i = 0; i < pile; ++i) {
    // Centres the pile and arches it: three coins get spreads -1, 0 and 1, so they sit 30 pixels
    // apart with the middle one 10 pixels higher.
    const float spread = static_cast<float>(i) - static_cast<float>(pile - 1) * 0.5f;
    goldCoin(c, o + vec2(spread * 30.0f, -34.0f + std::abs(spread) * 10.0f), 30.0f);
  }
  lettering(c, text, std::to_string(coins), coins >= 1000 ? 62 : 70, o + vec2(0, 48), hexColor(0xFFFFFF),
            hexColor(0xFFE27A), hexColor(0x3A1A06), 5.0f);
  if (rank == 4) {
    AssetRandom rng(1000);
    for (int i = 0; i < 7; ++i) {
      sparkle(c, {rng.range(30, 226), rng.range(24, 232)}, rng.range(4, 8), white(0.95f));
    }
  }
  return c.toImage();
}

// The payout: a flash and a ring of coins bursting out around the prize, which stays readable
// in the middle.
Image coinBurst() {
  Canvas c(256, 256);
  const vec2 o{128, 128};
  c.fill(ring(o, 104.0f, 30.0f),
         paints::radial(o, 124.0f, hexColor(0xFFF6C0, 0.85f), hexColor(0xFFB526, 0.0f)), 10.0f);
  AssetRandom rng(77);
  for (int i = 0; i < 16; ++i) {
    // The jitter of 0.12 is less than half the step of about 0.39, so the coins keep their order
    // around the ring.
    const float a = static_cast<float>(i) * 2.0f * kPi / 16.0f + rng.range(-0.12f, 0.12f);
    // The farthest, largest coin just touches the canvas edge (114 + 14 = 128), and no coin comes
    // closer than 86 to the centre.
    goldCoin(c, o + vec2(std::cos(a), std::sin(a)) * rng.range(100, 114), rng.range(9, 14));
  }
  for (int i = 0; i < 12; ++i) {
    const float a = rng.range(0.0f, 2.0f * kPi);
    sparkle(c, o + vec2(std::cos(a), std::sin(a)) * rng.range(96, 124), rng.range(3, 6), white(0.95f));
  }
  return c.toImage();
}

// Soft rays behind a trophy or a prize.
Image rays() {
  Canvas c(256, 256);
  const vec2 o{128, 128};
  c.shadeAll([o](vec2 p, vec4) {
    const vec2 d = p - o;
    const float r = glm::length(d) / 128.0f;
    const float angle = std::atan2(d.y, d.x);
    // Twelve is a whole number of beams per turn, so they join without a seam where atan2 jumps
    // from pi to -pi.
    const float beam = 0.5f + 0.5f * std::cos(angle * 12.0f);
    // The max keeps pow from a negative base in the corners, where r exceeds 1, and leaves them
    // fully transparent.
    const float fade = std::pow(std::max(0.0f, 1.0f - r), 1.4f);
    return vec4(1.0f, 0.93f, 0.6f, fade * (0.25f + 0.55f * beam * beam));
  });
  return c.toImage();
}

}  // namespace

RecipeTable<PictureRecipe> menuPictureRecipes() {
  RecipeTable<PictureRecipe> table{
      {"menu_backdrop", [](TextOnDemand&) { return backdrop(); }},
      {"menu_tile", [](TextOnDemand&) { return tile(); }},
      {"menu_card", [](TextOnDemand&) { return card(); }},
      {"menu_star", [](TextOnDemand&) { return starIcon(); }},
      {"menu_badge_new", [](TextOnDemand& text) { return newBadge(&text.get()); }},
      {"menu_badge_owned", [](TextOnDemand&) { return ownedBadge(); }},
      {"menu_coin_burst", [](TextOnDemand&) { return coinBurst(); }},
      {"menu_rays", [](TextOnDemand&) { return rays(); }},
  };
  for (int coins : {100, 200, 300, 500, 1000}) {
    // `coins` is captured by value because the function runs after the loop variable is gone. The
    // amount also forms the name, such as "menu_prize300".
    table.emplace_back("menu_prize" + std::to_string(coins),
                       [coins](TextOnDemand& text) { return prizePicture(coins, &text.get()); });
  }
  return table;
}

}  // namespace fb
