/*
 * Turns a collider definition and an object's scale into world-sized lengths, then answers point
 * and ray questions about the result. A ray is handled as the stretch of its parameter spent
 * inside simple solids: a box is the overlap of three slabs, a cylinder that of a slab and an
 * endless round column, and a capsule is pieced together from a cylinder and two balls. The
 * queries work in the collider's own frame, so callers must first remove its centre and rotation.
 */
#include "platform/physics/collider_geometry.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace fb {
namespace {

bool finite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string describe(glm::vec3 v) {
  std::ostringstream out;
  out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
  return out.str();
}

float clampLength(float length) {
  return std::clamp(length, ColliderGeometry::kMinLength, ColliderGeometry::kMaxLength);
}

// The lengths the shape actually reads from `size`: the rest may be anything.
bool usableSize(ColliderShape shape, glm::vec3 size) {
  // isfinite is needed because infinity would pass the comparison with zero.
  auto usable = [](float length) { return std::isfinite(length) && length > 0.0f; };
  switch (shape) {
    case ColliderShape::Box:
      return usable(size.x) && usable(size.y) && usable(size.z);
    case ColliderShape::Sphere:
      return usable(size.x);
    case ColliderShape::Cylinder:
    case ColliderShape::Capsule:
      return usable(size.x) && usable(size.y);
  }
  return false;
}

glm::vec3 halfLengths(ColliderShape shape, glm::vec3 size, glm::vec3 scale) {
  // A negative scale mirrors the object, but lengths must stay positive.
  const glm::vec3 s = glm::abs(scale);
  switch (shape) {
    case ColliderShape::Box:
      return 0.5f * size * s;
    case ColliderShape::Sphere:
      // A sphere can't be stretched into an ellipsoid, so the largest scale wins: radius 0.5 at
      // scale (1, 2, 3) becomes 1.5.
      return glm::vec3(size.x * std::max({s.x, s.y, s.z}));
    case ColliderShape::Cylinder:
    case ColliderShape::Capsule: {
      // The cross-section stays round by taking the larger sideways scale. Radius 0.5 and height 2
      // at scale (2, 3, 1) give radius 1 and half height 3.
      const float radius = size.x * std::max(s.x, s.z);
      return {radius, 0.5f * size.y * s.y, radius};
    }
  }
  return glm::vec3(0.5f);
}

// The stretch of a ray's parameter over which the ray is inside a solid.
struct Span {
  float enter = 0.0f;
  float exit = 0.0f;
};

constexpr float kParallel = 1e-12f;
// Overlapping with this leaves the other span as it was, which suits a ray that never leaves a
// slab or column.
constexpr Span kWholeRay{-INFINITY, INFINITY};

std::optional<Span> overlap(std::optional<Span> a, std::optional<Span> b) {
  if (!a || !b)
    return std::nullopt;
  // Spans 1 to 3 and 2 to 5 share 2 to 3. Spans that meet at a single value still count, so a
  // grazing ray hits.
  const Span both{std::max(a->enter, b->enter), std::min(a->exit, b->exit)};
  if (both.enter > both.exit)
    return std::nullopt;
  return both;
}

// Between the planes at ±half across one axis.
std::optional<Span> slab(float origin, float direction, float half) {
  // A ray running along the planes never crosses them, so its origin decides for its whole length,
  // and the division by almost zero is avoided.
  if (std::abs(direction) < kParallel) {
    if (std::abs(origin) <= half)
      return kWholeRay;
    return std::nullopt;
  }
  const float a = (-half - origin) / direction;
  const float b = (half - origin) / direction;
  // A negative direction meets the far plane's value first in the formula: origin 5, direction -1
  // and half 1 give a = 6 and b = 4, hence the sorting into 4 to 6.
  return Span{std::min(a, b), std::max(a, b)};
}

// Within `radius` of the y axis.
std::optional<Span> aroundAxis(glm::vec3 origin, glm::vec3 direction, float radius) {
  // Solves a*t*t + 2*b*t + c = 0 in the xz plane. Keeping the 2 outside b removes the usual
  // factors of 4 and 2. c is at most zero when the origin is within the radius.
  const float a = direction.x * direction.x + direction.z * direction.z;
  const float c = origin.x * origin.x + origin.z * origin.z - radius * radius;
  if (a < kParallel) {
    if (c <= 0.0f)
      return kWholeRay;
    return std::nullopt;
  }
  const float b = origin.x * direction.x + origin.z * direction.z;
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f)
    return std::nullopt;
  const float root = std::sqrt(discriminant);
  return Span{(-b - root) / a, (-b + root) / a};
}

// Within `radius` of `center`; `direction` is a unit vector.
std::optional<Span> ball(glm::vec3 origin, glm::vec3 direction, glm::vec3 center, float radius) {
  const glm::vec3 away = origin - center;
  // The same quadratic with a = 1, which holds only for a unit direction.
  const float b = glm::dot(away, direction);
  const float discriminant = b * b - (glm::dot(away, away) - radius * radius);
  if (discriminant < 0.0f)
    return std::nullopt;
  const float root = std::sqrt(discriminant);
  return Span{-b - root, -b + root};
}

// A capsule is the union of its straight part and two end balls; the ray enters the first one
// it meets ahead.
std::optional<Span> capsuleSpan(glm::vec3 origin, glm::vec3 direction, glm::vec3 half) {
  // half.y includes the round ends, so this is what remains of the straight part; it is zero when
  // the capsule is just a ball.
  const float straight = half.y - half.x;
  const std::optional<Span> parts[] = {
      overlap(aroundAxis(origin, direction, half.x), slab(origin.y, direction.y, straight)),
      ball(origin, direction, {0.0f, straight, 0.0f}, half.x),
      ball(origin, direction, {0.0f, -straight, 0.0f}, half.x),
  };
  std::optional<Span> nearest;
  for (const std::optional<Span>& part : parts) {
    // Parts wholly behind the origin are skipped. The result's exit belongs to that one part, not
    // to the whole capsule, so only its entry is meaningful to the caller.
    if (part && part->exit >= 0.0f && (!nearest || part->enter < nearest->enter))
      nearest = part;
  }
  return nearest;
}

}  // namespace

// Replaces unusable input with defaults instead of failing, so a geometry always comes back. Size,
// scale and centre are repaired independently; if more than one is bad, `problem` describes the
// last.
ColliderGeometry ColliderGeometry::measure(const ColliderDef& def, glm::vec3 scale, std::string& problem) {
  problem.clear();
  ColliderGeometry geometry;
  geometry.shape = def.shape;
  glm::vec3 size = def.size;
  if (!usableSize(def.shape, size)) {
    problem = "collider size " + describe(size) + " must be positive and finite; using 1 m";
    size = glm::vec3(1.0f);
  }
  if (!finite(scale)) {
    problem = "object scale " + describe(scale) + " is not finite; using 1";
    scale = glm::vec3(1.0f);
  }
  glm::vec3 center = def.center;
  if (!finite(center)) {
    problem = "collider centre " + describe(center) + " is not finite; using the origin";
    center = glm::vec3(0.0f);
  }
  const glm::vec3 half = halfLengths(def.shape, size, scale);
  // Clamping after scaling catches a scale of zero too: a flattened axis becomes 0.001 m.
  geometry.half = {clampLength(half.x), clampLength(half.y), clampLength(half.z)};
  if (geometry.shape == ColliderShape::Capsule) {
    // Otherwise the straight part would be negative, and contains would call std::clamp with its
    // bounds reversed. Radius 1 with half height 0.4 becomes a ball of radius 1.
    geometry.half.y = std::max(geometry.half.y, geometry.half.x);
  }
  // The sign of the scale is kept here, so mirroring moves an off-centre collider to the other
  // side.
  geometry.center = center * scale;
  return geometry;
}

bool ColliderGeometry::contains(glm::vec3 local) const {
  switch (shape) {
    case ColliderShape::Box:
      return glm::all(glm::lessThanEqual(glm::abs(local), half));
    case ColliderShape::Sphere:
      return glm::dot(local, local) <= half.x * half.x;
    case ColliderShape::Cylinder:
      return std::abs(local.y) <= half.y && local.x * local.x + local.z * local.z <= half.x * half.x;
    case ColliderShape::Capsule: {
      const float straight = half.y - half.x;
      // The nearest point on the capsule's core segment. With radius 0.5 and half height 1.5, the
      // point (0, 1.8, 0) is measured from (0, 1, 0): 0.8 away, so outside.
      const glm::vec3 axisPoint{0.0f, std::clamp(local.y, -straight, straight), 0.0f};
      const glm::vec3 away = local - axisPoint;
      return glm::dot(away, away) <= half.x * half.x;
    }
  }
  return false;
}

std::optional<float> ColliderGeometry::rayEntry(glm::vec3 origin, glm::vec3 direction) const {
  if (contains(origin))
    return std::nullopt;
  std::optional<Span> inside;
  switch (shape) {
    case ColliderShape::Box:
      inside = overlap(overlap(slab(origin.x, direction.x, half.x), slab(origin.y, direction.y, half.y)),
                       slab(origin.z, direction.z, half.z));
      break;
    case ColliderShape::Sphere:
      inside = ball(origin, direction, glm::vec3(0.0f), half.x);
      break;
    case ColliderShape::Cylinder:
      inside = overlap(aroundAxis(origin, direction, half.x), slab(origin.y, direction.y, half.y));
      break;
    case ColliderShape::Capsule:
      inside = capsuleSpan(origin, direction, half);
      break;
  }
  // A negative exit means the solid lies wholly behind the ray's start.
  if (!inside || inside->exit < 0.0f)
    return std::nullopt;
  // Rounding can put the entry slightly behind an origin on the surface, so it is raised to zero.
  return std::max(inside->enter, 0.0f);
}

}  // namespace fb
