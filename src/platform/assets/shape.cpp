/*
 * Builds 2D shapes as closures that return a signed distance for a point, each paired with a
 * bounding box. The primitives measure against their captured geometry; the combinators take
 * shapes by value, move the distance functions into a new closure and derive the new box from the
 * old ones. No distance is computed until a caller invokes the closure, and a combined shape then
 * evaluates the shapes nested in it for that point.
 */
#include "platform/assets/shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fb::shapes {
namespace {

constexpr float kPi = 3.14159265358979f;

float cross2(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

Shape circle(glm::vec2 center, float radius) {
  return {[=](glm::vec2 p) { return glm::length(p - center) - radius; }, center - radius, center + radius};
}

Shape ring(glm::vec2 center, float radius, float thickness) {
  const float half = thickness * 0.5f;
  // Distance to the middle of the band, less half its thickness: with radius 10 and thickness 4, a
  // point 11 from the centre gives -1 and one 13 away gives 1.
  return {[=](glm::vec2 p) { return std::abs(glm::length(p - center) - radius) - half; },
          center - (radius + half), center + (radius + half)};
}

Shape roundedRect(glm::vec2 center, glm::vec2 halfSize, float cornerRadius) {
  const float r = std::min({cornerRadius, halfSize.x, halfSize.y});
  return {[=](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - center) - halfSize + r;
            // The first term measures beyond the corner centres, the second inside them. With
            // halfSize (10, 6) and r 2, the middle has q (-8, -4) and gives 0 - 4 - 2 = -6, its
            // distance to the nearest side.
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
          },
          center - halfSize, center + halfSize};
}

Shape star(glm::vec2 center, float outerRadius, float innerRatio, int points, float rounding) {
  // Exact distance to a regular star: fold the plane into one half-tip and measure to its edge.
  const float an = kPi / static_cast<float>(points);
  // Pulled in by the rounding that is subtracted at the end, so the rounded tip still reaches
  // outerRadius.
  const glm::vec2 tip{0.0f, outerRadius - rounding};
  const float innerR = outerRadius * innerRatio - rounding;
  const glm::vec2 notch{innerR * std::sin(an), innerR * std::cos(an)};
  return {[=](glm::vec2 p) {
            glm::vec2 q = p - center;
            q.y = -q.y;
            float angle = std::atan2(q.x, q.y);
            // Eight extra turns keep fmod's argument positive without changing the result, as a
            // turn is a whole number of tips. With 5 points an is 36 degrees, so 50 degrees folds
            // to -22.
            angle = std::fmod(angle + an + 2.0f * kPi * 8.0f, 2.0f * an) - an;
            const float len = glm::length(q);
            const glm::vec2 f{std::abs(std::sin(angle)) * len, std::cos(angle) * len};
            const glm::vec2 edge = notch - tip;
            const glm::vec2 rel = f - tip;
            const float h = std::clamp(glm::dot(rel, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            const float d = glm::length(rel - edge * h);
            const float side = cross2(edge, rel);
            return (side < 0.0f ? -d : d) - rounding;
          },
          center - outerRadius, center + outerRadius};
}

Shape polygon(std::vector<glm::vec2> v) {
  glm::vec2 lo = v.front();
  glm::vec2 hi = v.front();
  for (const glm::vec2 p : v) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {[v = std::move(v)](glm::vec2 p) {
            float d = glm::dot(p - v[0], p - v[0]);
            float s = 1.0f;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
              const glm::vec2 e = v[j] - v[i];
              const glm::vec2 w = p - v[i];
              const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
              d = std::min(d, glm::dot(b, b));
              const bool c1 = p.y >= v[i].y;
              const bool c2 = p.y < v[j].y;
              const bool c3 = e.x * w.y > e.y * w.x;
              // Each edge that crosses the horizontal ray from p flips the sign, so an odd count
              // means inside. The half-open test on y keeps a vertex shared by two edges from
              // counting twice.
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                s = -s;
              }
            }
            return s * std::sqrt(d);
          },
          lo, hi};
}

Shape capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return {[=](glm::vec2 p) {
            const glm::vec2 pa = p - a;
            const glm::vec2 ba = b - a;
            // The floor on the divisor lets a equal b: h is then 0 and the capsule becomes a
            // circle.
            const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
            return glm::length(pa - ba * h) - radius;
          },
          glm::min(a, b) - radius, glm::max(a, b) + radius};
}

Shape ellipse(glm::vec2 center, glm::vec2 radii) {
  // A close approximation: distance in the unit circle's space, scaled by the local stretch.
  return {[=](glm::vec2 p) {
            const glm::vec2 q = (p - center) / radii;
            const float k0 = glm::length(q);
            const float k1 = glm::length(q / radii);
            // At the centre k0 and k1 are both zero, so the distance to the nearest side stands in
            // for the quotient.
            return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
          },
          center - radii, center + radii};
}

Shape unite(Shape a, Shape b) {
  const glm::vec2 lo = glm::min(a.lo, b.lo);
  const glm::vec2 hi = glm::max(a.hi, b.hi);
  return {
      [a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::min(a(p), b(p)); },
      lo, hi};
}

Shape subtract(Shape from, Shape cut) {
  const glm::vec2 lo = from.lo;
  const glm::vec2 hi = from.hi;
  return {[a = std::move(from.distance), b = std::move(cut.distance)](glm::vec2 p) {
            return std::max(a(p), -b(p));
          },
          lo, hi};
}

Shape intersect(Shape a, Shape b) {
  const glm::vec2 lo = glm::max(a.lo, b.lo);
  const glm::vec2 hi = glm::min(a.hi, b.hi);
  return {
      [a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::max(a(p), b(p)); },
      lo, hi};
}

Shape offset(Shape s, float by) {
  // Shrinking keeps the old box, which is larger than needed but still holds the shape.
  const glm::vec2 lo = s.lo - std::max(by, 0.0f);
  const glm::vec2 hi = s.hi + std::max(by, 0.0f);
  return {[d = std::move(s.distance), by](glm::vec2 p) { return d(p) - by; }, lo, hi};
}

Shape translate(Shape s, glm::vec2 by) {
  const glm::vec2 lo = s.lo + by;
  const glm::vec2 hi = s.hi + by;
  return {[d = std::move(s.distance), by](glm::vec2 p) { return d(p - by); }, lo, hi};
}

}  // namespace fb::shapes
