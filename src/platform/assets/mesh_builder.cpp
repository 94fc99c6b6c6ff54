/*
 * Builds an indexed triangle mesh out of quads, boxes and turned profiles, divided into parts with
 * a texture each. Every vertex goes through add(), which applies the current transform, and
 * indices are only appended, so the parts cover consecutive index ranges. A part's index count is
 * set when beginPart() or finish() closes it. sphere() and cylinder() only describe a profile and
 * shift the transform; lathe() makes their triangles.
 */
#include "platform/assets/mesh_builder.h"

#include <array>
#include <cassert>
#include <cmath>
#include <utility>

namespace fb {
namespace {

constexpr float kTwoPi = 6.28318530717959f;

// Turns the segment's direction by a quarter turn. For a wall going down from (1, 1) to (1, -1)
// the result is (1, 0), away from the axis, so an outer surface must list its points from top to
// bottom. A segment without length gets an upward normal.
glm::vec2 profileNormal(const ProfilePoint& a, const ProfilePoint& b) {
  const glm::vec2 t{b.radius - a.radius, b.y - a.y};
  const float len = glm::length(t);
  return len > 1e-8f ? glm::vec2(-t.y, t.x) / len : glm::vec2(0.0f, 1.0f);
}

}  // namespace

MeshBuilder::MeshBuilder() {
  // There is always an open part, so parts.back() is valid in the other methods.
  mesh_.parts.push_back({0, 0, ""});
}

void MeshBuilder::beginPart(std::string texture) {
  MeshPart& current = mesh_.parts.back();
  current.indexCount = static_cast<std::uint32_t>(mesh_.indices.size()) - current.firstIndex;
  // If nothing has been drawn yet, the initial part takes the texture instead of staying behind
  // empty.
  if (current.indexCount == 0 && mesh_.parts.size() == 1) {
    current.texture = std::move(texture);
    return;
  }
  mesh_.parts.push_back({static_cast<std::uint32_t>(mesh_.indices.size()), 0, std::move(texture)});
}

void MeshBuilder::setTransform(const glm::mat4& transform) {
  transform_ = transform;
  // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling. The
  // upper 3x3 of the transform must be invertible.
  normalTransform_ = glm::transpose(glm::inverse(glm::mat3(transform)));
}

std::uint32_t MeshBuilder::add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color) {
  Vertex v;
  v.position = glm::vec3(transform_ * glm::vec4(position, 1.0f));
  const glm::vec3 n = normalTransform_ * normal;
  v.normal = glm::length(n) > 1e-8f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
  v.uv = uv;
  v.color = color;
  mesh_.vertices.push_back(v);
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal, glm::vec2 uvA,
                       glm::vec2 uvB, glm::vec2 uvC, glm::vec2 uvD) {
  const std::uint32_t base = add(a, normal, uvA, color_);
  add(b, normal, uvB, color_);
  add(c, normal, uvC, color_);
  add(d, normal, uvD, color_);
  // The winding follows `normal`, not the order of the corners, so callers may go round the quad
  // either way; box() relies on this for its opposite faces.
  const bool counterClockwise = glm::dot(glm::cross(b - a, c - a), normal) >= 0.0f;
  const std::array<std::uint32_t, 6> order = counterClockwise
                                                 ? std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}
                                                 : std::array<std::uint32_t, 6>{0, 2, 1, 0, 3, 2};
  for (const std::uint32_t i : order) {
    mesh_.indices.push_back(base + i);
  }
}

void MeshBuilder::box(glm::vec3 center, glm::vec3 h, float uvPerMetre) {
  const float k = uvPerMetre;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      glm::vec3 n{0.0f};
      n[axis] = side;
      // The other two axes in cyclic order: for axis 1 (y), u is 2 (z) and w is 0 (x).
      const int u = (axis + 1) % 3;
      const int w = (axis + 2) % 3;
      auto corner = [&](float su, float sw) {
        glm::vec3 p = center;
        p[axis] += side * h[axis];
        p[u] += su * h[u];
        p[w] += sw * h[w];
        return p;
      };
      // `h` holds half extents, so with h[u] = 0.5 and k = 2 the texture coordinate runs from 0 to
      // 2 across the face.
      const glm::vec2 size{2.0f * h[u] * k, 2.0f * h[w] * k};
      quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), n, {0, 0}, {size.x, 0}, size,
           {0, size.y});
    }
  }
}

void MeshBuilder::lathe(const std::vector<ProfilePoint>& profile, int segments,
                        const std::function<glm::vec2(float, float)>& uv) {
  assert(profile.size() >= 2 && segments >= 3 && "a lathe needs two profile points and three segments");
  auto uvOf = [&](float v, float angle) { return uv ? uv(v, angle) : glm::vec2(angle / kTwoPi, v); };
  const std::size_t count = profile.size();
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const ProfilePoint& a = profile[i];
    const ProfilePoint& b = profile[i + 1];
    const glm::vec2 own = profileNormal(a, b);
    glm::vec2 nA = own;
    glm::vec2 nB = own;
    // A smooth point averages the normals of the two segments meeting there: (1, 0) and (0, 1)
    // give about (0.71, 0.71). The first and last points have only one segment and keep its
    // normal.
    if (a.smooth && i > 0) {
      nA = glm::normalize(own + profileNormal(profile[i - 1], a));
    }
    if (b.smooth && i + 2 < count) {
      nB = glm::normalize(own + profileNormal(b, profile[i + 2]));
    }
    // A segment of no length has no surface, so it adds no vertices.
    if (std::abs(a.radius - b.radius) < 1e-7f && std::abs(a.y - b.y) < 1e-7f) {
      continue;
    }
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    // One column more than there are segments: the last repeats the first position with the angle
    // at a full turn, so the default u reaches 1 instead of running back to 0 across the seam.
    for (int j = 0; j <= segments; ++j) {
      const float angle = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
      const float s = std::sin(angle);
      const float c = std::cos(angle);
      // Vertices alternate between a and b, which is why the index loop steps by two and finds b
      // right after a.
      add({a.radius * s, a.y, a.radius * c}, {nA.x * s, nA.y, nA.x * c}, uvOf(a.v, angle), color_);
      add({b.radius * s, b.y, b.radius * c}, {nB.x * s, nB.y, nB.x * c}, uvOf(b.v, angle), color_);
    }
    for (int j = 0; j < segments; ++j) {
      const std::uint32_t a0 = first + static_cast<std::uint32_t>(j) * 2;
      const std::uint32_t b0 = a0 + 1;
      const std::uint32_t a1 = a0 + 2;
      const std::uint32_t b1 = a0 + 3;
      // When an end lies on the axis, its two vertices coincide and the triangle using both would
      // have no area. A cone tip therefore gets one triangle per segment instead of two.
      if (b.radius > 1e-7f) {
        mesh_.indices.insert(mesh_.indices.end(), {a0, b0, b1});
      }
      if (a.radius > 1e-7f) {
        mesh_.indices.insert(mesh_.indices.end(), {a0, b1, a1});
      }
    }
  }
}

void MeshBuilder::sphere(glm::vec3 center, float radius, int rings, int segments) {
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rings);
    // Runs from 0 to half a turn, from the top pole to the bottom, the order in which
    // profileNormal() points outwards.
    const float polar = t * kTwoPi * 0.5f;
    profile.push_back({radius * std::sin(polar), radius * std::cos(polar), 1.0f - t, true});
  }
  const glm::mat4 saved = transform_;
  // Multiplying on the right places `center` in the caller's space, so an outer rotation or scale
  // moves it too.
  setTransform(saved * glm::mat4{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {center, 1}});
  lathe(profile, segments);
  setTransform(saved);
}

void MeshBuilder::cylinder(glm::vec3 center, float radius, float height, int segments) {
  const float h = height * 0.5f;
  const glm::mat4 saved = transform_;
  setTransform(saved * glm::mat4{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {center, 1}});
  // Top cap, side and bottom cap in one profile. The points are not smooth, so the rims stay
  // sharp, and v gives the side 0.1 to 0.9.
  lathe(
      {{0.0f, h, 0.0f, false}, {radius, h, 0.1f, false}, {radius, -h, 0.9f, false}, {0.0f, -h, 1.0f, false}},
      segments);
  setTransform(saved);
}

MeshData MeshBuilder::finish() {
  MeshPart& current = mesh_.parts.back();
  current.indexCount = static_cast<std::uint32_t>(mesh_.indices.size()) - current.firstIndex;
  MeshData out = std::move(mesh_);
  // Restores the empty mesh with its one open part so that the builder can be used again; the
  // transform and colour carry over.
  mesh_ = MeshData{};
  mesh_.parts.push_back({0, 0, ""});
  return out;
}

}  // namespace fb
