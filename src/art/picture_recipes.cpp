/*
 * Draws the interface pictures, effects and icons in code and lists them by asset name with the
 * function that makes each. A typical picture opens a Canvas, combines simple shapes and paints
 * them back to front: shadow, dark edge, body, then highlights, since later fills cover earlier
 * ones. Coordinates are pixels with y pointing down. Scattered sparkles come from fixed seeds, not
 * from chance. The logo's lettering is the one part that needs a font, which reaches it through
 * the TextOnDemand argument.
 */
#include "art/picture_recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "art/gun_style.h"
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
// softShadow replaces this alpha with its own argument; lettering uses the colour as it stands.
const vec4 kShadow{0.05f, 0.08f, 0.2f, 0.35f};

// Call it before filling the shape it belongs to, because it paints over what is already on the
// canvas. `by` shifts the shadow, positive y being down.
void softShadow(Canvas& c, const Shape& s, vec2 by, float blur, float alpha = 0.35f) {
  vec4 color = kShadow;
  color.a = alpha;
  c.fill(translate(s, by), color, blur);
}

// The glassy top highlight of buttons and badges: the shape's upper part, lightened.
void gloss(Canvas& c, const Shape& s, float strength = 0.35f) {
  // For the button body, y 6 to 68, the highlight covers the part above y 37, kept 3 px inside the
  // shape's edge. Its strength falls to a quarter by the middle.
  const float top = s.lo.y;
  const float mid = glm::mix(s.lo.y, s.hi.y, 0.5f);
  c.fill(intersect(offset(s, -3.0f), roundedRect({(s.lo.x + s.hi.x) * 0.5f, (top + mid) * 0.5f},
                                                 {(s.hi.x - s.lo.x) * 0.5f, (mid - top) * 0.5f}, 2.0f)),
         paints::linear({0.0f, top}, white(strength), {0.0f, mid}, white(strength * 0.25f)));
}

// ---- stars ----------------------------------------------------------------------------------

void goldStar(Canvas& c, vec2 center, float r) {
  // Sizes are fractions of r, so the star keeps its look at both sizes starSlots uses: at r = 60
  // the dark edge is 4.2 px wide and the inner face sits 10.2 px in.
  const Shape s = star(center, r, 0.5f, 5, r * 0.1f);
  softShadow(c, s, {0.0f, r * 0.1f}, r * 0.2f, 0.4f);
  c.fill(offset(s, r * 0.07f), hexColor(0xB65A06));
  c.fill(s, vertical(s, hexColor(0xFFF27A), hexColor(0xFF9F1A)));
  c.fill(offset(s, -r * 0.17f), vertical(s, hexColor(0xFFE350), hexColor(0xFFB526)));
  c.fill(intersect(offset(s, -r * 0.12f), ellipse(center + vec2(-0.18f, -0.42f) * r, vec2(0.55f, 0.28f) * r)),
         white(0.5f), 2.0f);
  c.fill(circle(center + vec2(0.3f, -0.55f) * r, r * 0.05f), white(0.9f), 1.5f);
}

// Shares the outline of goldStar, so a slot keeps its shape when it is filled.
void emptyStar(Canvas& c, vec2 center, float r) {
  const Shape s = star(center, r, 0.5f, 5, r * 0.1f);
  softShadow(c, s, {0.0f, r * 0.06f}, r * 0.16f, 0.25f);
  c.fill(offset(s, r * 0.07f), hexColor(0x3B4358, 0.95f));
  c.fill(s, vertical(s, hexColor(0x8E98B0), hexColor(0x5E6780)));
  // Dark at the top and lighter below, the reverse of the body, which makes the middle look
  // hollow.
  c.fill(offset(s, -r * 0.17f), vertical(s, hexColor(0x6C7690), hexColor(0x7E88A2)));
}

// Fills from the left: 0 or less gives three empty slots, 3 or more gives three gold ones. The
// middle star is larger and 12 px higher.
Image starSlots(int filled) {
  Canvas c(384, 136);
  const std::array<vec2, 3> centers{vec2{70.0f, 78.0f}, vec2{192.0f, 66.0f}, vec2{314.0f, 78.0f}};
  const std::array<float, 3> radii{50.0f, 60.0f, 50.0f};
  for (int i = 0; i < 3; ++i) {
    if (i < filled) {
      goldStar(c, centers[i], radii[i]);
    } else {
      emptyStar(c, centers[i], radii[i]);
    }
  }
  return c.toImage();
}

// ---- buttons and panels ---------------------------------------------------------------------

Image button() {
  Canvas c(160, 80);
  // The body ends at y 68, which leaves 12 px below it for the shadow's 6 px drop and 6 px blur.
  const Shape body = roundedRect({80.0f, 37.0f}, {74.0f, 31.0f}, 24.0f);
  softShadow(c, body, {0.0f, 6.0f}, 6.0f, 0.35f);
  // A darker copy 4 px lower shows as a lip under the body and makes the button look raised.
  c.fill(translate(body, {0.0f, 4.0f}), hexColor(0xC4580E));
  c.fill(body, vertical(body, hexColor(0xFFC94A), hexColor(0xFF8A1E)));
  gloss(c, body, 0.45f);
  c.stroke(body, 2.5f, hexColor(0xB5500C, 0.9f));
  return c.toImage(30);
}

Image roundButton() {
  Canvas c(128, 128);
  const Shape body = circle({64.0f, 60.0f}, 54.0f);
  softShadow(c, body, {0.0f, 6.0f}, 6.0f, 0.35f);
  c.fill(translate(body, {0.0f, 4.0f}), hexColor(0x1F5FB8));
  c.fill(body, vertical(body, hexColor(0x7FD4FF), hexColor(0x2F86E8)));
  c.fill(intersect(offset(body, -5.0f), ellipse({64.0f, 36.0f}, {40.0f, 22.0f})),
         paints::linear({0.0f, 14.0f}, white(0.55f), {0.0f, 58.0f}, white(0.05f)));
  c.stroke(body, 3.0f, hexColor(0x1B4F9A, 0.9f));
  return c.toImage(0);
}

Image panel(bool dark) {
  Canvas c(192, 192);
  const Shape body = roundedRect({96.0f, 94.0f}, {86.0f, 84.0f}, 30.0f);
  softShadow(c, body, {0.0f, 6.0f}, 10.0f, dark ? 0.45f : 0.3f);
  if (dark) {
    c.fill(body, vertical(body, hexColor(0x2A3B6B, 0.92f), hexColor(0x18234A, 0.92f)));
    c.stroke(offset(body, -5.0f), 2.0f, hexColor(0x6F8BD0, 0.45f));
    c.stroke(body, 3.0f, hexColor(0x0E1633, 0.95f));
  } else {
    c.fill(body, vertical(body, hexColor(0xFFFFFF), hexColor(0xE7EEF9)));
    c.stroke(offset(body, -6.0f), 2.0f, hexColor(0xC7D5EE, 0.9f));
    c.stroke(body, 3.5f, hexColor(0x8FA6D3));
  }
  return c.toImage(44);
}

// ---- effects -------------------------------------------------------------------------------

Image crosshair() {
  Canvas c(128, 128);
  const vec2 o{64.0f, 64.0f};
  const float gap = 13.0f;
  Shape ringShape = ring(o, 40.0f, 6.0f);
  for (const vec2 axis : {vec2{1, 0}, vec2{0, 1}}) {
    // Each bar is 13 px wide and spans the canvas, so the two cut the ring into four arcs with
    // gaps at the top, bottom and sides.
    const vec2 half = axis.x > 0.0f ? vec2{64.0f, gap * 0.5f} : vec2{gap * 0.5f, 64.0f};
    ringShape = subtract(std::move(ringShape), roundedRect(o, half, 0.0f));
  }
  Shape ticks = capsule(o + vec2(0, -52), o + vec2(0, -30), 2.5f);
  ticks = unite(std::move(ticks), capsule(o + vec2(0, 30), o + vec2(0, 52), 2.5f));
  ticks = unite(std::move(ticks), capsule(o + vec2(-52, 0), o + vec2(-30, 0), 2.5f));
  ticks = unite(std::move(ticks), capsule(o + vec2(30, 0), o + vec2(52, 0), 2.5f));
  const Shape dot = circle(o, 5.0f);
  // Joined first so the shadow and white edge follow the combined outline; edging the parts one at
  // a time could draw white over a neighbour.
  const Shape all = unite(unite(ringShape, ticks), dot);
  c.fill(offset(all, 2.5f), hexColor(0x000000, 0.25f), 4.0f);
  c.fill(offset(all, 2.0f), white(0.95f));
  c.fill(all, hexColor(0xFF3347));
  return c.toImage();
}

Image flash() {
  Canvas c(256, 256);
  c.shadeAll([](vec2 p, vec4) {
    // The corners lie beyond the radius and are clamped to 1, as a negative base under the power
    // 1.6 would give NaN. Halfway out, alpha is 0.5 to the power 1.6, about 0.33.
    const float t = std::clamp(glm::length(p - vec2(128.0f)) / 128.0f, 0.0f, 1.0f);
    const float a = std::pow(1.0f - t, 1.6f) * (1.0f - glm::smoothstep(0.9f, 1.0f, t));
    return vec4(1.0f, 1.0f, 1.0f, a);
  });
  return c.toImage();
}

// A frosty frame for slow motion: pale edges that the scene tints (blue, for slow motion) and a
// faint wash over the middle, so the whole hall takes the tint's colour without losing sight of
// the frisbees. A dark rim keeps the eye on the middle.
Image vignette() {
  Canvas c(256, 512);
  c.shadeAll([](vec2 p, vec4) {
    // Dividing by the half size makes the distance follow the tall canvas as an ellipse. t is 0 in
    // the middle, 0.95 at the middle of the sides and about 1.31 in the corners.
    const vec2 q = (p - vec2(128.0f, 256.0f)) / vec2(128.0f, 256.0f);
    const float t = glm::length(q * vec2(0.95f, 0.9f));
    const float glow = glm::smoothstep(0.45f, 1.3f, t);
    // Starts at 1.05, past the middle of each edge, so the dark rim stays in and near the corners.
    // Alpha meanwhile runs from 0.14 in the middle to 0.64 in the corners.
    const float rim = glm::smoothstep(1.05f, 1.4f, t);
    const glm::vec3 frost = glm::mix(glm::vec3(0.8f, 0.92f, 1.0f), glm::vec3(0.25f, 0.35f, 0.6f), rim);
    return vec4(frost, 0.14f + glow * 0.5f);
  });
  return c.toImage();
}

// ---- icons (128 x 128) ------------------------------------------------------------------------

Image hourglassIcon() {
  Canvas c(128, 128);
  const Shape glass =
      unite(polygon({{38, 24}, {90, 24}, {68, 64}, {90, 104}, {38, 104}, {60, 64}}), circle({64, 64}, 6.0f));
  const Shape frame = unite(roundedRect({64, 20}, {34, 7}, 5), roundedRect({64, 108}, {34, 7}, 5));
  const Shape posts = unite(capsule({34, 22}, {34, 106}, 4.0f), capsule({94, 22}, {94, 106}, 4.0f));
  softShadow(c, unite(frame, posts), {0, 4}, 5.0f);
  c.fill(offset(glass, 3.0f), hexColor(0x1F4F8F));
  c.fill(glass, vertical(glass, hexColor(0xD8F3FF), hexColor(0x9ED8F5)));
  // Cut from the glass so the sand follows its slanted walls. The upper heap fills y 42 to 62, the
  // lower one starts at y 86, and the thin stream drawn later joins them.
  const Shape sandTop = intersect(glass, roundedRect({64, 52}, {30, 10}, 0));
  const Shape sandBottom = intersect(glass, polygon({{40, 104}, {88, 104}, {74, 86}, {54, 86}}));
  c.fill(sandTop, hexColor(0xFFC23D));
  c.fill(sandBottom, vertical(sandBottom, hexColor(0xFFD45C), hexColor(0xF0A020)));
  c.fill(capsule({64, 62}, {64, 90}, 1.8f), hexColor(0xFFC23D));
  c.fill(posts, vertical(posts, hexColor(0xC98A4B), hexColor(0x8A5526)));
  // Drawn after the glass and posts to cover their ends.
  c.fill(frame, vertical(frame, hexColor(0xE0A463), hexColor(0x9C622F)));
  c.stroke(frame, 2.0f, hexColor(0x5C3618));
  return c.toImage();
}

void coinShape(Canvas& c, vec2 o, float r) {
  const Shape outer = circle(o, r);
  softShadow(c, outer, {0, r * 0.08f}, r * 0.12f, 0.35f);
  c.fill(outer, hexColor(0xC77A0A));
  // Slightly smaller and shifted up, so the dark disc beneath shows mostly at the bottom: for r =
  // 54, about 0.5 px at the top and 6 px below.
  c.fill(circle(o - vec2(0, r * 0.05f), r * 0.94f), vertical(outer, hexColor(0xFFE675), hexColor(0xF5A316)));
  const Shape inner = circle(o - vec2(0, r * 0.05f), r * 0.7f);
  c.fill(inner, vertical(inner, hexColor(0xF2A51C), hexColor(0xFFD44A)));
  const Shape emblem = star(o - vec2(0, r * 0.07f), r * 0.5f, 0.5f, 5, r * 0.05f);
  c.fill(translate(emblem, {0, r * 0.04f}), hexColor(0xC77A0A, 0.8f));
  c.fill(emblem, vertical(emblem, hexColor(0xFFF6B0), hexColor(0xFFD04A)));
  c.fill(intersect(circle(o - vec2(0, r * 0.05f), r * 0.9f),
                   ellipse(o + vec2(-0.3f, -0.5f) * r, vec2(0.5f, 0.25f) * r)),
         white(0.45f), 2.0f);
}

Image coinIcon() {
  Canvas c(128, 128);
  coinShape(c, {64, 62}, 54.0f);
  return c.toImage();
}

Image timerIcon() {
  Canvas c(128, 128);
  const vec2 o{64, 70};
  const Shape crown = unite(roundedRect({64, 14}, {14, 6}, 3), roundedRect({64, 22}, {6, 6}, 2));
  const Shape side = capsule({96, 30}, {104, 22}, 5.0f);
  const Shape body = circle(o, 48.0f);
  softShadow(c, unite(body, crown), {0, 4}, 6.0f);
  c.fill(crown, vertical(crown, hexColor(0xFF7A6B), hexColor(0xC8302A)));
  c.fill(side, hexColor(0xC8302A));
  c.fill(body, vertical(body, hexColor(0xFF6B5C), hexColor(0xD23A2E)));
  const Shape face = circle(o, 38.0f);
  c.fill(face, vertical(face, hexColor(0xFFFFFF), hexColor(0xE6ECF5)));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6.0f;
    // Angles run clockwise from the top, as y points down: i = 3 gives (1, 0), the three o'clock
    // mark, one of the four long ones.
    const vec2 dir{std::sin(a), -std::cos(a)};
    const float len = i % 3 == 0 ? 9.0f : 5.0f;
    c.fill(capsule(o + dir * 33.0f, o + dir * (33.0f - len), 1.8f), hexColor(0x46506A));
  }
  c.fill(capsule(o, o + vec2(0, -28), 3.0f), hexColor(0x2B3248));
  c.fill(capsule(o, o + vec2(18, 10), 3.0f), hexColor(0xE0403A));
  c.fill(circle(o, 5.0f), hexColor(0x2B3248));
  c.fill(intersect(body, ellipse(o + vec2(-16, -30), {22, 10})), white(0.35f), 2.0f);
  return c.toImage();
}

void frisbeeDisc(Canvas& c, vec2 o, vec2 radii, vec4 top, vec4 rim) {
  // The same ellipse set lower shows below the disc as the frisbee's thickness, about 9 px when
  // radii.y is 28.
  const Shape under = ellipse(o + vec2(0, radii.y * 0.32f), radii);
  const Shape disc = ellipse(o, radii);
  softShadow(c, under, {0, 5}, 6.0f);
  c.fill(under, vertical(under, rim, rim * vec4(0.6f, 0.6f, 0.6f, 1.0f)));
  c.fill(disc, vertical(disc, top * vec4(1.15f, 1.15f, 1.15f, 1.0f), top));
  c.stroke(ellipse(o, radii * 0.72f), radii.y * 0.12f, white(0.85f));
  c.fill(ellipse(o, radii * 0.42f), vertical(disc, hexColor(0xFFE14A), hexColor(0xFFB52A)));
  c.fill(intersect(disc, ellipse(o + vec2(-radii.x * 0.25f, -radii.y * 0.45f), radii * vec2(0.5f, 0.3f))),
         white(0.35f), 2.0f);
}

Image frisbeeIcon() {
  Canvas c(128, 128);
  frisbeeDisc(c, {64, 56}, {54, 28}, hexColor(0xFF5A36), hexColor(0xC8321C));
  return c.toImage();
}

Image backIcon() {
  Canvas c(128, 128);
  // The shaft is 28 px high, so a circle of radius 14 at its end rounds it off.
  const Shape arrow =
      unite(polygon({{20, 64}, {60, 26}, {60, 50}, {102, 50}, {102, 78}, {60, 78}, {60, 102}}),
            circle({102, 64}, 14.0f));
  const Shape rounded = offset(intersect(offset(arrow, -5.0f), arrow), 5.0f);
  softShadow(c, rounded, {0, 4}, 5.0f);
  c.fill(offset(rounded, 3.0f), hexColor(0x1B3A6B));
  c.fill(rounded, vertical(rounded, white(), hexColor(0xDDE8F7)));
  return c.toImage();
}

Image pauseIcon() {
  Canvas c(128, 128);
  const Shape bars = unite(roundedRect({44, 64}, {14, 40}, 7), roundedRect({84, 64}, {14, 40}, 7));
  softShadow(c, bars, {0, 4}, 5.0f);
  c.fill(offset(bars, 3.0f), hexColor(0x1B3A6B));
  c.fill(bars, vertical(bars, white(), hexColor(0xDDE8F7)));
  return c.toImage();
}

Image lockIcon() {
  Canvas c(128, 128);
  // The box ends at y 74, inside the body, which is painted later and hides the cut. The straight
  // legs stand at x 38 and 90, the ring's radius of 26 either side of its centre.
  const Shape shackle = intersect(ring({64, 52}, 26.0f, 11.0f), roundedRect({64, 44}, {40, 30}, 0));
  const Shape legs = unite(roundedRect({38, 64}, {5.5f, 10}, 0), roundedRect({90, 64}, {5.5f, 10}, 0));
  const Shape body = roundedRect({64, 84}, {40, 30}, 10);
  softShadow(c, body, {0, 5}, 6.0f);
  const Shape metal = unite(shackle, legs);
  c.fill(offset(metal, 2.0f), hexColor(0x555F73));
  c.fill(metal, paints::linear({30, 0}, hexColor(0xE8EDF5), {98, 0}, hexColor(0x98A3B8)));
  c.fill(offset(body, 2.5f), hexColor(0xA8600A));
  c.fill(body, vertical(body, hexColor(0xFFD95A), hexColor(0xF29B18)));
  gloss(c, body, 0.4f);
  const Shape hole = unite(circle({64, 80}, 8.0f), polygon({{59, 82}, {69, 82}, {72, 100}, {56, 100}}));
  c.fill(hole, hexColor(0x5A3208));
  return c.toImage();
}

// ---- guns, trophies, prize, logo --------------------------------------------------------------

Shape gunSilhouette(vec2 o, float k) {
  auto at = [o, k](float x, float y) { return o + vec2(x, y) * k; };
  Shape s = roundedRect(at(0, 0), vec2(70, 18) * k, 9 * k);
  s = unite(std::move(s), roundedRect(at(82, -4), vec2(30, 8) * k, 4 * k));
  s = unite(std::move(s), roundedRect(at(112, -4), vec2(6, 11) * k, 3 * k));
  s = unite(std::move(s), polygon({at(-46, 10), at(-14, 10), at(-24, 62), at(-56, 58)}));
  s = unite(std::move(s), roundedRect(at(-10, -28), vec2(34, 8) * k, 6 * k));
  s = unite(std::move(s), roundedRect(at(-76, 6), vec2(14, 14) * k, 6 * k));
  return offset(std::move(s), 2.0f * k);
}

Image gunIcon(int gun) {
  const GunStyle& style = gunStyle(gun);
  Canvas c(256, 128);
  const Shape gunShape = gunSilhouette({124, 56}, 1.15f);
  // Goes beneath the shadow and the gun; a style with zero glow alpha gets none.
  if (style.glow.a > 0.0f) {
    c.fill(offset(gunShape, 10.0f), style.glow, 22.0f);
  }
  softShadow(c, gunShape, {0, 6}, 7.0f, 0.4f);
  c.fill(offset(gunShape, 3.5f), hexColor(0x1A1E2A));
  // Dividing both axes by 128 gives pattern coordinates of 0 to 2 across and 0 to 1 down, so the
  // pattern is not stretched. The next fill lightens the top and shades the bottom over whatever
  // pattern is there.
  c.fill(gunShape, [&style](vec2 p) { return gunPatternColor(style, p / 128.0f); });
  c.fill(gunShape, paints::linear({0, 20}, white(0.28f), {0, 110}, hexColor(0x000000, 0.28f)));
  // The box in the next fill starts at the ring's centre line, y 86, so just the lower half is
  // drawn.
  const Shape trigger = ring({118, 86}, 12.0f, 4.0f);
  c.fill(intersect(trigger, roundedRect({118, 96}, {16, 10}, 0)), hexColor(0x1A1E2A));
  c.fill(roundedRect({113, 24}, {30, 3}, 2), white(0.35f));
  // Of the eight guns in the table, the last alone gets sparkles. Values in braces are evaluated
  // left to right, so x is drawn from the generator before y.
  if (gun >= 8) {
    AssetRandom rng(808);
    for (int i = 0; i < 5; ++i) {
      const vec2 p{rng.range(30, 226), rng.range(12, 112)};
      c.fill(star(p, rng.range(6, 11), 0.3f, 4), white(0.95f));
    }
  }
  return c.toImage();
}

struct Metal {
  std::uint32_t light, mid, dark, edge;
};

// Rank 1 is brown, 2 grey and 3 yellow, with rank + 1 sparkles. The clamp applies to the colour
// lookup; the sparkle count and seed take rank as given.
Image trophy(int rank) {
  const std::array<Metal, 3> metals{{{0xF2B889, 0xCD7F45, 0x8A4C22, 0x5E3014},
                                     {0xFFFFFF, 0xC9D1DE, 0x8792A8, 0x4E5870},
                                     {0xFFF39A, 0xFFC52E, 0xD48A0C, 0x8A5200}}};
  const Metal& m = metals[std::clamp(rank, 1, 3) - 1];
  Canvas c(256, 256);
  // The second box trims the bowl flat at y 26, and a light strip painted there later covers the
  // cut as a lip.
  const Shape bowl = intersect(unite(circle({128, 70}, 72.0f), roundedRect({128, 50}, {72, 30}, 0)),
                               roundedRect({128, 92}, {80, 66}, 0));
  const Shape handles = unite(ring({52, 88}, 24.0f, 11.0f), ring({204, 88}, 24.0f, 11.0f));
  const Shape stem = polygon({{112, 138}, {144, 138}, {136, 176}, {120, 176}});
  const Shape base = unite(roundedRect({128, 186}, {40, 10}, 5), roundedRect({128, 214}, {62, 20}, 8));
  const Shape all = unite(unite(bowl, handles), unite(stem, base));
  softShadow(c, all, {0, 8}, 12.0f, 0.4f);
  c.fill(offset(all, 3.5f), hexColor(m.edge));
  const Paint metal = [m](vec2 p) {
    // Uses the canvas position and not each part's own box, so the reflection lines up across
    // handles, stem and bowl. It is brightest near x 82, where band is 1 and the result is the
    // light colour, and dullest near x 180, where band is 0 and the result is 35 per cent of the
    // way from dark to mid.
    const float t = p.x / 256.0f;
    const float band = 0.5f + 0.5f * std::cos((t - 0.32f) * 2.6f * kPi);
    return glm::mix(hexColor(m.dark), glm::mix(hexColor(m.mid), hexColor(m.light), band),
                    0.35f + 0.65f * band);
  };
  c.fill(handles, metal);
  c.fill(stem, metal);
  c.fill(bowl, metal);
  c.fill(base, paints::linear({0, 176}, hexColor(0x6B4A8F), {0, 234}, hexColor(0x3A2657)));
  c.fill(roundedRect({128, 214}, {40, 8}, 3), metal);
  c.fill(roundedRect({128, 26}, {72, 6}, 3), hexColor(m.light, 0.7f));
  const Shape emblem = star({128, 84}, 30.0f, 0.5f, 5, 3.0f);
  c.fill(translate(emblem, {0, 3}), hexColor(m.dark, 0.8f));
  c.fill(emblem, vertical(emblem, hexColor(m.light), hexColor(m.mid)));
  c.fill(intersect(bowl, ellipse({96, 60}, {14, 36})), white(0.4f), 3.0f);
  AssetRandom rng(300u + static_cast<std::uint64_t>(rank));
  for (int i = 0; i < rank + 1; ++i) {
    c.fill(star({rng.range(30, 226), rng.range(10, 60)}, rng.range(8, 14), 0.28f, 4), white(0.9f));
  }
  return c.toImage();
}

Image prize() {
  Canvas c(256, 256);
  const Shape box = roundedRect({128, 168}, {84, 66}, 10);
  const Shape lid = roundedRect({128, 100}, {96, 22}, 10);
  softShadow(c, unite(box, lid), {0, 8}, 12.0f, 0.4f);
  c.fill(box, vertical(box, hexColor(0xFF5C7A), hexColor(0xD92E55)));
  // The lid overlaps the top 20 px of the box, so it is painted second.
  c.fill(lid, vertical(lid, hexColor(0xFF7A93), hexColor(0xE23A60)));
  const Shape ribbon = unite(roundedRect({128, 168}, {16, 66}, 0), roundedRect({128, 100}, {17, 22}, 0));
  // One gradient over the joined strip runs unbroken from lid to box. The strokes come later, so
  // the edges of both stay visible across the ribbon.
  c.fill(intersect(ribbon, unite(box, lid)), vertical(ribbon, hexColor(0xFFE66B), hexColor(0xF5A623)));
  const Shape bow = unite(ellipse({98, 64}, {30, 18}), ellipse({158, 64}, {30, 18}));
  c.fill(offset(bow, 3.0f), hexColor(0xC07A0A));
  c.fill(bow, vertical(bow, hexColor(0xFFF08A), hexColor(0xF5A623)));
  c.fill(circle({128, 70}, 14.0f), hexColor(0xFFC93A));
  c.stroke(box, 3.0f, hexColor(0x9E1C3C, 0.8f));
  c.stroke(lid, 3.0f, hexColor(0x9E1C3C, 0.8f));
  gloss(c, lid, 0.35f);
  coinShape(c, {60, 200}, 30.0f);
  coinShape(c, {200, 210}, 24.0f);
  AssetRandom rng(512);
  for (int i = 0; i < 6; ++i) {
    c.fill(star({rng.range(20, 236), rng.range(14, 90)}, rng.range(7, 13), 0.3f, 4), hexColor(0xFFF6C0));
  }
  return c.toImage();
}

// Distance in pixels from every pixel to the nearest covered one (two-pass chamfer), for outlines
// around rasterized lettering.
std::vector<float> distanceOutside(const Image& mask) {
  const int w = mask.width;
  const int h = mask.height;
  // 1e6 stands for no lettering found yet; a mask without a covered pixel keeps it throughout.
  std::vector<float> d(static_cast<std::size_t>(w) * h, 1e6f);
  auto at = [&](int x, int y) -> float& { return d[static_cast<std::size_t>(y) * w + x]; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float a = mask.pixel(x, y)[3] / 255.0f;
      if (a > 0.0f) {
        // Coverage gives the edge's position within the pixel: full cover becomes -0.5, half 0,
        // and a faint 0.1 becomes 0.4. An empty pixel next to a full one then gets 0.5, half a
        // pixel from the edge.
        at(x, y) = 0.5f - a;
      }
    }
  }
  constexpr float kDiag = 1.41421356f;
  // Carries distances on from the left and from the row above; the second loop returns from the
  // far corner for the other directions. Scan order matters, as each pixel builds on neighbours
  // already updated. Steps cost 1 or 1.414, so two across and one down measures 2.41 against a
  // true 2.24.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float& v = at(x, y);
      if (x > 0)
        v = std::min(v, at(x - 1, y) + 1.0f);
      if (y > 0)
        v = std::min(v, at(x, y - 1) + 1.0f);
      if (x > 0 && y > 0)
        v = std::min(v, at(x - 1, y - 1) + kDiag);
      if (x + 1 < w && y > 0)
        v = std::min(v, at(x + 1, y - 1) + kDiag);
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    for (int x = w - 1; x >= 0; --x) {
      float& v = at(x, y);
      if (x + 1 < w)
        v = std::min(v, at(x + 1, y) + 1.0f);
      if (y + 1 < h)
        v = std::min(v, at(x, y + 1) + 1.0f);
      if (x + 1 < w && y + 1 < h)
        v = std::min(v, at(x + 1, y + 1) + kDiag);
      if (x > 0 && y + 1 < h)
        v = std::min(v, at(x - 1, y + 1) + kDiag);
    }
  }
  return d;
}

// Lettering with a thick outline and a drop shadow, its top left corner at `at`.
void lettering(Canvas& c, const Image& text, vec2 at, vec4 top, vec4 bottom, vec4 outline,
               float outlineWidth) {
  if (text.width == 0) {
    return;
  }
  const std::vector<float> dist = distanceOutside(text);
  const int pad = static_cast<int>(outlineWidth) + 10;
  auto distanceAt = [&](int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < text.width && y < text.height;
    return inside ? dist[static_cast<std::size_t>(y) * text.width + x] : 1e6f;
  };
  constexpr int kShadowDrop = 6;
  // Pass 0 lays the shadow, 1 the outline and 2 the letters, so each ends up on top of the one
  // before.
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = -pad; y < text.height + pad; ++y) {
      for (int x = -pad; x < text.width + pad; ++x) {
        const int cx = static_cast<int>(at.x) + x;
        const int cy = static_cast<int>(at.y) + y;
        if (cx < 0 || cy < 0 || cx >= c.width() || cy >= c.height()) {
          continue;
        }
        if (pass == 0) {
          // Looking 6 rows up moves the shadow 6 px down. It is full until 2 px inside the
          // outline's edge and gone 3 px beyond it.
          const float d = distanceAt(x, y - kShadowDrop) - outlineWidth;
          c.blendPixel(cx, cy, kShadow, 1.0f - glm::smoothstep(-2.0f, 3.0f, d));
        } else if (pass == 1) {
          // d is 0 on the outline's edge, giving half cover, so the edge fades over one pixel.
          // Well under the letters d is negative and cover is full, so their soft edges blend into
          // the outline colour and not the background.
          const float d = distanceAt(x, y) - outlineWidth;
          c.blendPixel(cx, cy, outline, std::clamp(0.5f - d, 0.0f, 1.0f));
        } else if (x >= 0 && y >= 0 && x < text.width && y < text.height) {
          // The colour stays at `top` for the first 35 per cent of the height and reaches `bottom`
          // at 75 per cent.
          const float t = static_cast<float>(y) / static_cast<float>(text.height);
          c.blendPixel(cx, cy, glm::mix(top, bottom, glm::smoothstep(0.35f, 0.75f, t)),
                       text.pixel(x, y)[3] / 255.0f);
        }
      }
    }
  }
}

// A null or unavailable text gives the badge without the name.
Image logo(TextLettering* text) {
  Canvas c(512, 256);
  const vec2 o{256, 88};
  // A frisbee in a target: the game in one picture.
  const Shape badge = circle(o, 74.0f);
  softShadow(c, badge, {0, 6}, 10.0f, 0.4f);
  c.fill(badge, vertical(badge, hexColor(0x5EC8FF), hexColor(0x2A6FE0)));
  c.stroke(badge, 5.0f, white(0.95f));
  c.stroke(circle(o, 56.0f), 4.0f, white(0.35f));
  frisbeeDisc(c, o + vec2(0, -4), {52, 22}, hexColor(0xFF5A36), hexColor(0xC8321C));
  // Bars 14 px wide cut the ring at its four sides. The spokes below run through the gaps, from 58
  // px out to 86, past the badge's edge at 74.
  const Shape aim =
      subtract(ring(o, 66.0f, 6.0f), unite(roundedRect(o, {80, 7}, 0), roundedRect(o, {7, 80}, 0)));
  c.fill(aim, hexColor(0xFF3347));
  for (const vec2 d : {vec2{1, 0}, vec2{-1, 0}, vec2{0, 1}, vec2{0, -1}}) {
    c.fill(capsule(o + d * 58.0f, o + d * 86.0f, 3.5f), hexColor(0xFF3347));
  }
  if (text != nullptr && text->available()) {
    // As large as fits the picture with room for the outline: 52 px, or less for a wider font.
    Image word = text->render("FRISBEE SHOOTER", 52, true);
    if (word.width > 480) {
      // Integer arithmetic from left to right rounds the size down: a word 600 px wide gives 24960
      // / 600 = 41. The limit of 480 leaves 16 px on either side.
      word = text->render("FRISBEE SHOOTER", 52 * 480 / word.width, true);
    }
    const float x = std::floor((512.0f - static_cast<float>(word.width)) * 0.5f);
    lettering(c, word, {x, 166.0f}, hexColor(0xFFF27A), hexColor(0xFF9A1A), hexColor(0x7A2A06), 5.0f);
  }
  return c.toImage();
}

}  // namespace

// Building the table draws nothing; a picture is made when its recipe is called. Each recipe is
// handed the text source, but the logo alone calls get() on it.
RecipeTable<PictureRecipe> pictureRecipes() {
  RecipeTable<PictureRecipe> table{
      {"star0", [](TextOnDemand&) { return starSlots(0); }},
      {"star1", [](TextOnDemand&) { return starSlots(1); }},
      {"star2", [](TextOnDemand&) { return starSlots(2); }},
      {"star3", [](TextOnDemand&) { return starSlots(3); }},
      {"button", [](TextOnDemand&) { return button(); }},
      {"button_round", [](TextOnDemand&) { return roundButton(); }},
      {"panel", [](TextOnDemand&) { return panel(false); }},
      {"panel_dark", [](TextOnDemand&) { return panel(true); }},
      {"crosshair", [](TextOnDemand&) { return crosshair(); }},
      {"flash", [](TextOnDemand&) { return flash(); }},
      {"icon_slowmo", [](TextOnDemand&) { return hourglassIcon(); }},
      {"icon_coin", [](TextOnDemand&) { return coinIcon(); }},
      {"icon_timer", [](TextOnDemand&) { return timerIcon(); }},
      {"icon_frisbee", [](TextOnDemand&) { return frisbeeIcon(); }},
      {"icon_back", [](TextOnDemand&) { return backIcon(); }},
      {"icon_pause", [](TextOnDemand&) { return pauseIcon(); }},
      {"lock", [](TextOnDemand&) { return lockIcon(); }},
      {"trophy1", [](TextOnDemand&) { return trophy(1); }},
      {"trophy2", [](TextOnDemand&) { return trophy(2); }},
      {"trophy3", [](TextOnDemand&) { return trophy(3); }},
      {"prize", [](TextOnDemand&) { return prize(); }},
      {"logo", [](TextOnDemand& text) { return logo(&text.get()); }},
      {"vignette", [](TextOnDemand&) { return vignette(); }},
  };
  // Adds gun_icon1 to gun_icon8. The number is captured by value, since the recipe runs after the
  // loop variable is gone.
  for (int gun = 1; gun <= 8; ++gun) {
    table.emplace_back("gun_icon" + std::to_string(gun), [gun](TextOnDemand&) { return gunIcon(gun); });
  }
  return table;
}

}  // namespace fb
