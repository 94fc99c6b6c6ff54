/*
 * Paints the clearing levels' pictures from geometric shapes, with no image files involved. Each
 * picture function makes its own canvas, fills shapes from back to front (shadow or glow, outline,
 * body, highlights) and returns the result as an image, so the order of the fills decides what
 * covers what. An outline is the same shape grown by a few pixels and filled before it. Scattered
 * details come from random generators with fixed seeds, which keep them repeatable. The table at
 * the end ties asset names to these functions, and nothing is painted until a recipe is called.
 */
#include <cmath>
#include <functional>

#include "art/clearing_art.h"
#include "art/paint_helpers.h"
#include "art/palette.h"
#include "platform/assets/asset_random.h"
#include "platform/assets/canvas.h"

namespace fb {
namespace {

using glm::vec2;
using glm::vec4;
using namespace shapes;

constexpr float kPi = 3.14159265358979f;

// The body shades from light to mid, dark is the outline and spot the blotches. virus() fills
// these by position, so reordering the fields would swap colours without an error.
struct VirusColors {
  std::uint32_t light, mid, dark, spot;
};

// A round germ with knobbed spikes, darker blotches and a cross little face: readable at 60 px.
void germ(Canvas& c, const VirusColors& k, bool shell) {
  // A knob's tip lies 54 + 8 = 62 from this centre, 2 pixels short of the edge of the 128-pixel
  // canvas, so longer spikes or larger knobs would be cut off.
  const vec2 o{64.0f, 64.0f};
  const float r = 36.0f;
  Shape spikes = capsule(o, o + vec2(0, -54), 4.5f);
  Shape knobs = circle(o + vec2(0, -54), 8.0f);
  constexpr int kSpikes = 9;
  // Starts at 1 because spike 0, pointing straight up, already began both shapes. The others
  // follow every 360 / 9 = 40 degrees.
  for (int i = 1; i < kSpikes; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / kSpikes;
    const vec2 d{std::sin(a), -std::cos(a)};
    spikes = unite(std::move(spikes), capsule(o, o + d * 54.0f, 4.5f));
    knobs = unite(std::move(knobs), circle(o + d * 54.0f, 8.0f));
  }
  const Shape body = circle(o, r);
  const Shape all = unite(unite(spikes, knobs), body);
  c.fill(translate(offset(all, 2.0f), {0, 4}), hexColor(0x06121A, 0.35f), 5.0f);
  c.fill(offset(all, 2.5f), hexColor(k.dark));
  c.fill(spikes, hexColor(k.mid));
  c.fill(knobs, vertical(knobs, hexColor(k.light), hexColor(k.mid)));
  c.fill(body, paints::radial(o + vec2(-10, -12), r * 1.4f, hexColor(k.light), hexColor(k.mid)));
  // The seed touches only the blotches, so both kinds keep the same silhouette. A blotch reaches
  // at most 26 + 7 = 33 from the centre, inside the body's radius of 36.
  AssetRandom rng(shell ? 92 : 91);
  for (int i = 0; i < 5; ++i) {
    const float a = rng.range(0.0f, 2.0f * kPi);
    const float d = rng.range(12.0f, 26.0f);
    c.fill(circle(o + d * vec2(std::cos(a), std::sin(a)), rng.range(4.0f, 7.0f)), hexColor(k.spot, 0.7f));
  }
  if (shell) {
    // Armour plates: a ring of pale scales that the first touch cracks off.
    for (int i = 0; i < 6; ++i) {
      const float a = static_cast<float>(i) * kPi / 3.0f + 0.3f;
      const vec2 p = o + 22.0f * vec2(std::cos(a), std::sin(a));
      const Shape plate = roundedRect(p, {11, 8}, 4);
      c.fill(offset(plate, 1.5f), hexColor(0x2A1840, 0.9f));
      c.fill(plate, vertical(plate, hexColor(0xF2E6FF), hexColor(0xB9A2D9)));
    }
  }
  // Angry eyebrows over two eyes, and a frown.
  for (const float side : {-1.0f, 1.0f}) {
    // Multiplying the x offsets by side mirrors the face: the eyes sit 11 to either side, and the
    // pupils move 1.5 back towards the middle.
    const vec2 eye = o + vec2(side * 11.0f, -4.0f);
    c.fill(ellipse(eye, {7.5f, 8.5f}), white());
    c.fill(circle(eye + vec2(side * -1.5f, 1.5f), 4.0f), hexColor(0x101820));
    c.fill(circle(eye + vec2(side * -3.0f, -1.0f), 1.4f), white());
    c.fill(capsule(eye + vec2(side * -8.0f, -13.0f), eye + vec2(side * 7.0f, -9.0f), 2.6f),
           hexColor(0x101820));
  }
  // The box keeps only the upper part of the ring; since y grows downwards, that arch reads as a
  // frown.
  c.fill(intersect(ring(o + vec2(0, 20), 9.0f, 3.0f), roundedRect(o + vec2(0, 14), {12, 6}, 0)),
         hexColor(0x101820));
  c.fill(intersect(body, ellipse(o + vec2(-12, -22), {14, 7})), white(0.4f), 2.0f);
}

Image virus(bool tough) {
  Canvas c(128, 128);
  if (tough) {
    germ(c, {0xC79BFF, 0x8A4FE0, 0x3E1C7A, 0x5B2DA8}, true);
  } else {
    germ(c, {0xB8FF6A, 0x4CC93A, 0x1E6B24, 0x2E8A2A}, false);
  }
  return c.toImage();
}

// Green goo flying apart: a blob, a ring of droplets and a bright core.
Image splat() {
  Canvas c(128, 128);
  const vec2 o{64.0f, 64.0f};
  AssetRandom rng(93);
  Shape blob = circle(o, 24.0f);
  for (int i = 0; i < 8; ++i) {
    // Arms are 45 degrees (0.785 rad) apart and each strays by at most 0.2, so neighbours stay at
    // least 0.385 rad apart. Every random draw moves the generator on, so one more in this loop
    // would change all the later arms.
    const float a = static_cast<float>(i) * kPi / 4.0f + rng.range(-0.2f, 0.2f);
    const vec2 d{std::cos(a), std::sin(a)};
    blob = unite(std::move(blob), capsule(o, o + d * rng.range(30.0f, 40.0f), rng.range(5.0f, 8.0f)));
    // Droplets are painted before the blob is complete, so the blob covers any overlap. The
    // farthest edge is 56 + 6.5 = 62.5 from the centre, just inside the canvas.
    c.fill(circle(o + d * rng.range(46.0f, 56.0f), rng.range(3.5f, 6.5f)), hexColor(0x7CE84A));
  }
  c.fill(offset(blob, 2.5f), hexColor(0x2A7A1E, 0.9f));
  c.fill(blob, paints::radial(o, 40.0f, hexColor(0xE9FFB0), hexColor(0x6BD63C)));
  c.fill(circle(o, 10.0f), white(0.85f), 6.0f);
  return c.toImage();
}

// A vaccine vial: glass tube, glowing blue dose, golden cap, sparkles.
Image vial() {
  Canvas c(128, 128);
  const Shape glass = roundedRect({64, 72}, {20, 40}, 10);
  // Shrinking the glass by 4 leaves a visible wall around the dose, and the lower-set box cuts off
  // its top, so the vial looks partly filled.
  const Shape dose = intersect(offset(glass, -4.0f), roundedRect({64, 86}, {30, 30}, 0));
  const Shape cap = roundedRect({64, 26}, {24, 10}, 5);
  c.fill(offset(glass, 14.0f), hexColor(0x6FE6FF, 0.35f), 14.0f);
  c.fill(offset(glass, 3.0f), hexColor(0x1B3A6B));
  c.fill(glass, vertical(glass, hexColor(0xF2FBFF, 0.95f), hexColor(0xC7E6F5, 0.95f)));
  c.fill(dose, vertical(dose, hexColor(0x6FF0FF), hexColor(0x1E8FE8)));
  c.fill(capsule({54, 48}, {54, 100}, 3.0f), white(0.6f));
  c.fill(offset(cap, 2.5f), hexColor(0x8A5200));
  c.fill(cap, vertical(cap, hexColor(0xFFF08A), hexColor(0xF0A020)));
  for (const vec2 p : {vec2{98, 40}, vec2{28, 58}, vec2{100, 96}}) {
    c.fill(star(p, 9.0f, 0.3f, 4), white(0.95f));
  }
  return c.toImage();
}

// Both variants use the same star and shadow, so a filled star can take the place of an empty one
// without shifting.
Image singleStar(bool filled) {
  Canvas c(128, 128);
  const vec2 o{64.0f, 68.0f};
  const Shape s = star(o, 54.0f, 0.5f, 5, 5.0f);
  c.fill(translate(s, {0, 5}), hexColor(0x05081A, 0.35f), 8.0f);
  if (filled) {
    c.fill(offset(s, 3.5f), hexColor(0xB65A06));
    c.fill(s, vertical(s, hexColor(0xFFF27A), hexColor(0xFF9F1A)));
    c.fill(offset(s, -9.0f), vertical(s, hexColor(0xFFE350), hexColor(0xFFB526)));
    c.fill(intersect(offset(s, -6.0f), ellipse(o + vec2(-10, -22), {30, 14})), white(0.5f), 2.0f);
  } else {
    c.fill(offset(s, 3.5f), hexColor(0x222A3E, 0.95f));
    c.fill(s, vertical(s, hexColor(0x5E6780), hexColor(0x3F475E)));
  }
  return c.toImage();
}

// The field under the microscope: a dark teal culture with faint cells and a bright rim.
Image culture() {
  Canvas c(256, 512);
  AssetRandom rng(94);
  c.shadeAll([](vec2 p, vec4) {
    // Scales each axis by half the canvas, so the shading is an ellipse: the distance is 1 at the
    // middle of each edge and about 1.41 in the corners. The colour runs from the lighter glow at
    // the centre to the deep tone, which it reaches in full at 1.3, short of the corners.
    const vec2 q = (p - vec2(128.0f, 256.0f)) / vec2(128.0f, 256.0f);
    const float t = glm::length(q);
    const glm::vec3 deep(0.03f, 0.16f, 0.2f);
    const glm::vec3 glow(0.1f, 0.38f, 0.42f);
    return vec4(glm::mix(glow, deep, glm::smoothstep(0.0f, 1.3f, t)), 1.0f);
  });
  for (int i = 0; i < 26; ++i) {
    // Centres keep 10 pixels from the edge while radii go up to 22, so some cells are cut off by
    // the border, as if the culture went on beyond it.
    const vec2 p{rng.range(10.0f, 246.0f), rng.range(10.0f, 502.0f)};
    const float r = rng.range(8.0f, 22.0f);
    c.stroke(circle(p, r), 2.0f, hexColor(0x8FF0E0, 0.12f));
    c.fill(circle(p + vec2(r * 0.2f, -r * 0.1f), r * 0.3f), hexColor(0x8FF0E0, 0.08f));
  }
  return c.toImage();
}

}  // namespace

RecipeTable<PictureRecipe> clearingPictureRecipes() {
  return {
      {"clearing_virus", [](TextOnDemand&) { return virus(false); }},
      {"clearing_virus_tough", [](TextOnDemand&) { return virus(true); }},
      {"clearing_splat", [](TextOnDemand&) { return splat(); }},
      {"clearing_vial", [](TextOnDemand&) { return vial(); }},
      {"clearing_star", [](TextOnDemand&) { return singleStar(true); }},
      {"clearing_star_empty", [](TextOnDemand&) { return singleStar(false); }},
      {"clearing_culture", [](TextOnDemand&) { return culture(); }},
  };
}

}  // namespace fb
