#include "art/mesh_recipes.h"

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>
#include <vector>

#include "art/palette.h"
#include "platform/assets/asset_random.h"
#include "platform/assets/mesh_builder.h"

namespace fb {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265358979f;

glm::mat4 translation(vec3 by) {
  return glm::translate(glm::mat4(1.0f), by);
}

MeshData cube() {
  MeshBuilder b;
  b.box(vec3(0.0f), vec3(0.5f));
  return b.finish();
}

MeshData sphere() {
  MeshBuilder b;
  b.sphere(vec3(0.0f), 0.5f, 16, 24);
  return b.finish();
}

MeshData cylinder() {
  MeshBuilder b;
  b.cylinder(vec3(0.0f), 0.5f, 1.0f, 24);
  return b.finish();
}

MeshData plane() {
  MeshBuilder b;
  b.quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0, 1, 0}, {0, 0}, {1, 0},
         {1, 1}, {0, 1});
  return b.finish();
}

// Polar texture mapping of the frisbee textures: profile v 0 is the disc's centre, 1 its rim.
vec2 polarUv(float v, float angle) {
  return vec2(0.5f) + 0.5f * v * vec2(std::sin(angle), std::cos(angle));
}

// The profile of a frisbee from the top's centre out over the rim and back under to the centre.
// The lighter one keeps the dome in two steps and the rim in three points.
std::vector<ProfilePoint> frisbeeProfile(bool special, bool lighter) {
  const float dome = special ? 0.085f : 0.07f;
  const int steps = lighter ? 2 : 4;
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float r = 0.44f * t;
    profile.push_back({r, 0.035f + dome * (1.0f - t * t) * 0.6f, t * 0.9f, true});
  }
  if (lighter) {
    profile.insert(profile.end(), {{0.5f, 0.005f, 0.985f, true},
                                   {0.48f, -0.045f, 0.99f, true},
                                   {0.445f, -0.01f, 0.95f, true},
                                   {0.0f, 0.012f, 0.1f, true}});
    return profile;
  }
  profile.insert(profile.end(), {{0.475f, 0.03f, 0.95f, true},
                                 {0.5f, 0.005f, 0.985f, true},
                                 {0.498f, -0.025f, 1.0f, true},
                                 {0.48f, -0.045f, 0.99f, true},
                                 {0.46f, -0.04f, 0.97f, false},
                                 {0.445f, -0.01f, 0.95f, true},
                                 {0.35f, 0.0f, 0.8f, true},
                                 {0.0f, 0.012f, 0.1f, true}});
  return profile;
}

// Where a disc's bounding sphere (1.4 times the disc's width) shows less than this across
// (pixels), the lighter version draws it: 20 sides that stay round at that size, and six rings
// instead of twelve, so under two fifths of the triangles a software renderer sets up.
constexpr float kFrisbeeLighterBelowPixels = 96.0f;

MeshData frisbeeModel(bool special, bool lighter) {
  MeshBuilder b;
  b.beginPart(special ? "frisbee_special" : "frisbee");
  // The four steps of the full dome: it is shallow, its light is smooth across them, and every
  // ring is 48 triangles a disc. 24 sides: a disc is at most a few dozen pixels across, and a full
  // hall draws thirty of them.
  b.lathe(frisbeeProfile(special, lighter), lighter ? 20 : 24, polarUv);
  MeshData mesh = b.finish();
  // The underside only ever gets the light bounced up from the floor; brighten it so a disc seen
  // from below still reads as a bright target rather than a dark blot.
  for (Vertex& v : mesh.vertices) {
    if (v.normal.y < -0.2f) {
      v.color = vec4(1.3f, 1.28f, 1.3f, 1.0f);
    }
  }
  return mesh;
}

// A flying disc 1 m across: domed top, rounded rim, hollow underside with an inner lip.
MeshData frisbee(bool special) {
  MeshData mesh = frisbeeModel(special, false);
  addLighterVersion(mesh, frisbeeModel(special, true), kFrisbeeLighterBelowPixels);
  return mesh;
}

// A disc cannon 1.2 m tall: a metal base and turntable (part 1, "metal") carrying a painted barrel
// (part 0) that points along +z, tilted 30 degrees up; the muzzle's centre is at about
// (0, 0.98, 0.45) and frisbees leave it along the barrel. `sides` around its round parts.
MeshData launcherModel(int sides) {
  MeshBuilder b;
  b.beginPart("launcher");
  const glm::mat4 pivot =
      translation({0.0f, 0.72f, 0.0f}) * glm::rotate(glm::mat4(1.0f), glm::radians(60.0f), {1, 0, 0});
  b.setTransform(pivot);
  b.setColor(hexColor(0x2B2F3A));
  b.lathe({{0.0f, 0.3f, 0.0f, false}, {0.22f, 0.3f, 0.0f, false}, {0.22f, 0.5f, 0.0f, false}}, sides);
  b.setColor(vec4(1.0f));
  b.lathe({{0.22f, 0.5f, 0.97f, false},
           {0.22f, 0.52f, 0.95f, false},
           {0.3f, 0.52f, 0.92f, false},
           {0.3f, 0.4f, 0.8f, false},
           {0.24f, 0.4f, 0.76f, false},
           {0.24f, -0.36f, 0.1f, true},
           {0.2f, -0.42f, 0.05f, false},
           {0.0f, -0.42f, 0.0f, false}},
          sides);
  b.setTransform(glm::mat4(1.0f));
  b.setColor(vec4(1.0f));
  b.beginPart("metal");
  b.box({0.0f, 0.08f, 0.0f}, {0.6f, 0.08f, 0.6f}, 1.5f);
  b.setColor(hexColor(0xD8DDE6));
  b.box({0.0f, 0.2f, 0.0f}, {0.5f, 0.04f, 0.5f}, 1.5f);
  b.setTransform(translation({0.0f, 0.3f, 0.0f}));
  b.lathe({{0.0f, 0.06f, 0, false},
           {0.38f, 0.06f, 0.2f, false},
           {0.4f, 0.0f, 0.3f, true},
           {0.4f, -0.06f, 0.4f, false},
           {0.0f, -0.06f, 1.0f, false}},
          sides);
  b.setTransform(glm::mat4(1.0f));
  b.setColor(hexColor(0xB8C0CE));
  for (const float side : {-1.0f, 1.0f}) {
    b.box({side * 0.3f, 0.58f, 0.0f}, {0.05f, 0.22f, 0.14f}, 2.0f);
  }
  b.setColor(hexColor(0x3A3F4C));
  b.setTransform(translation({0.0f, 0.72f, 0.0f}) * glm::rotate(glm::mat4(1.0f), kPi * 0.5f, {0, 0, 1}));
  b.cylinder({0.0f, 0.0f, 0.0f}, 0.09f, 0.7f, sides / 2);
  b.setTransform(glm::mat4(1.0f));
  b.setColor(hexColor(0xFFCC22));
  for (const float x : {-0.48f, 0.48f}) {
    for (const float z : {-0.48f, 0.48f}) {
      b.box({x, 0.17f, z}, {0.06f, 0.02f, 0.06f}, 4.0f);
    }
  }
  return b.finish();
}

// Launchers and stands show 50 to 100 pixels across (their bounding spheres) from the shooting
// spot; under 90, half the sides keep them round and halve the triangles they cost.
constexpr float kPropLighterBelowPixels = 90.0f;

MeshData launcher() {
  MeshData mesh = launcherModel(24);
  addLighterVersion(mesh, launcherModel(12), kPropLighterBelowPixels);
  return mesh;
}

// A broken piece of disc, about 0.25 m across and 0.04 m thick, coloured from the middle of the
// frisbee texture.
MeshData fragment() {
  MeshBuilder b;
  b.beginPart("frisbee");
  const std::vector<vec2> outline{
      {0.0f, 0.14f}, {0.12f, 0.05f}, {0.09f, -0.1f}, {-0.04f, -0.12f}, {-0.13f, 0.02f}};
  const float h = 0.02f;
  const vec2 uvCentre{0.5f, 0.78f};
  auto uvOf = [&](vec2 p) { return uvCentre + p * 0.4f; };
  const std::size_t n = outline.size();
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const vec2 a = outline[0];
    const vec2 c1 = outline[i];
    const vec2 c2 = outline[i + 1];
    b.quad({a.x, h, a.y}, {c1.x, h, c1.y}, {c2.x, h, c2.y}, {c2.x, h, c2.y}, {0, 1, 0}, uvOf(a), uvOf(c1),
           uvOf(c2), uvOf(c2));
    b.quad({a.x, -h, a.y}, {c1.x, -h, c1.y}, {c2.x, -h, c2.y}, {c2.x, -h, c2.y}, {0, -1, 0}, uvOf(a),
           uvOf(c1), uvOf(c2), uvOf(c2));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const vec2 p = outline[i];
    const vec2 q = outline[(i + 1) % n];
    const vec2 edge = q - p;
    const vec3 normal = glm::normalize(vec3(-edge.y, 0.0f, edge.x));
    b.quad({p.x, h, p.y}, {q.x, h, q.y}, {q.x, -h, q.y}, {p.x, -h, p.y}, normal, uvOf(p), uvOf(q), uvOf(q),
           uvOf(p));
  }
  MeshData mesh = b.finish();
  // Quads with a repeated corner above carry one empty triangle each; drop them.
  std::vector<std::uint32_t> kept;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const vec3 e1 = mesh.vertices[mesh.indices[t + 1]].position - mesh.vertices[mesh.indices[t]].position;
    const vec3 e2 = mesh.vertices[mesh.indices[t + 2]].position - mesh.vertices[mesh.indices[t]].position;
    if (glm::length(glm::cross(e1, e2)) > 1e-9f) {
      kept.insert(kept.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
    }
  }
  mesh.indices = std::move(kept);
  mesh.parts.front().indexCount = static_cast<std::uint32_t>(mesh.indices.size());
  return mesh;
}

// A sparkle burst 2 m across for additive, unlit drawing: crossed blades that are bright at the
// centre and fade to nothing (vertex alpha 0) at their tips.
MeshData burst() {
  MeshBuilder b;
  AssetRandom rng(4242);
  const int spikes = 18;
  for (int i = 0; i < spikes; ++i) {
    // Directions spread evenly over the sphere (golden spiral), lengths varied.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(spikes);
    const float polar = std::acos(1.0f - 2.0f * t);
    const float azimuth = static_cast<float>(i) * 2.39996323f;
    const vec3 dir{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
    const float length = rng.range(0.6f, 1.0f);
    const float width = rng.range(0.06f, 0.1f);
    vec3 side = glm::normalize(glm::cross(dir, std::abs(dir.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0)));
    for (int blade = 0; blade < 2; ++blade) {
      const vec3 w = blade == 0 ? side : glm::normalize(glm::cross(dir, side));
      const vec3 n = glm::normalize(glm::cross(w, dir));
      b.setColor(vec4(1.0f, 1.0f, 1.0f, 1.0f));
      const vec3 tip = dir * length;
      b.quad(-w * width, w * width, tip + w * 0.002f, tip - w * 0.002f, n, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    }
  }
  MeshData mesh = b.finish();
  for (Vertex& v : mesh.vertices) {
    const float reach = glm::length(v.position);
    v.color = vec4(1.0f, 1.0f, 1.0f, glm::clamp(1.0f - reach * 1.1f, 0.0f, 1.0f));
  }
  return mesh;
}

// A toy blaster 0.7 m long, barrel along +z, grip down: painted body (part 0, the gun textures)
// and dark metal details (part 1, "metal").
MeshData gun() {
  MeshBuilder b;
  b.beginPart("gun1");
  b.box({0.0f, 0.0f, 0.0f}, {0.07f, 0.08f, 0.24f}, 3.0f);
  b.box({0.0f, 0.1f, -0.04f}, {0.05f, 0.03f, 0.16f}, 3.0f);
  b.box({0.0f, -0.02f, -0.3f}, {0.06f, 0.06f, 0.08f}, 3.0f);
  b.setTransform(translation({0.0f, -0.16f, -0.12f}) *
                 glm::rotate(glm::mat4(1.0f), glm::radians(-15.0f), {1, 0, 0}));
  b.box({0.0f, 0.0f, 0.0f}, {0.05f, 0.12f, 0.06f}, 3.0f);
  b.setTransform(glm::mat4(1.0f));
  b.beginPart("metal");
  b.setColor(hexColor(0x4A5060));
  b.setTransform(translation({0.0f, 0.0f, 0.34f}) * glm::rotate(glm::mat4(1.0f), kPi * 0.5f, {1, 0, 0}));
  b.lathe({{0.0f, 0.1f, 0, false},
           {0.025f, 0.1f, 0.1f, false},
           {0.025f, 0.16f, 0.2f, false},
           {0.055f, 0.16f, 0.3f, false},
           {0.055f, 0.12f, 0.4f, false},
           {0.04f, 0.12f, 0.5f, false},
           {0.04f, 0.0f, 0.9f, false},
           {0.0f, 0.0f, 1.0f, false}},
          20);
  b.setTransform(translation({0.0f, 0.17f, 0.02f}) * glm::rotate(glm::mat4(1.0f), kPi * 0.5f, {1, 0, 0}));
  b.cylinder({0.0f, 0.0f, 0.0f}, 0.035f, 0.26f, 16);
  b.setColor(hexColor(0x7FE0FF));
  b.setTransform(translation({0.0f, 0.17f, 0.155f}) * glm::rotate(glm::mat4(1.0f), kPi * 0.5f, {1, 0, 0}));
  b.cylinder({0.0f, 0.0f, 0.0f}, 0.028f, 0.012f, 16);
  b.setTransform(glm::mat4(1.0f));
  b.setColor(hexColor(0x30343E));
  b.box({0.0f, -0.12f, 0.02f}, {0.015f, 0.04f, 0.05f}, 3.0f);
  b.box({0.0f, -0.11f, 0.1f}, {0.04f, 0.07f, 0.035f}, 3.0f);
  return b.finish();
}

// A dart-board stand 1.7 m tall facing +z: weighted base, pole and a ringed board; `sides` around
// the base.
MeshData targetStandModel(int sides) {
  MeshBuilder b;
  b.beginPart("white");
  b.setColor(hexColor(0x3A3F4C));
  b.lathe({{0.0f, 0.08f, 0, false},
           {0.3f, 0.08f, 0.3f, false},
           {0.35f, 0.0f, 0.6f, false},
           {0.0f, 0.0f, 1.0f, false}},
          sides);
  b.setColor(hexColor(0xB8C0CE));
  b.cylinder({0.0f, 0.6f, 0.0f}, 0.04f, 1.04f, sides / 2);
  const glm::mat4 face =
      translation({0.0f, 1.3f, 0.05f}) * glm::rotate(glm::mat4(1.0f), kPi * 0.5f, {1, 0, 0});
  b.setTransform(face);
  b.setColor(hexColor(0xFFFFFF));
  // The rim and a plain back, then the rings on the face only: the back is never seen from the
  // shooting spot.
  b.lathe({{0.42f, 0.03f, 0, false}, {0.42f, -0.03f, 0.5f, false}, {0.0f, -0.03f, 1, false}},
          sides + sides / 6);
  const std::vector<std::uint32_t> rings{0xE8333A, 0xFFFFFF, 0xE8333A, 0xFFFFFF, 0xE8333A, 0xFFD23F};
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const float outer = 0.42f * (1.0f - static_cast<float>(i) / static_cast<float>(rings.size()));
    const float inner = 0.42f * (1.0f - static_cast<float>(i + 1) / static_cast<float>(rings.size()));
    b.setColor(hexColor(rings[i]));
    b.lathe({{inner, 0.03f, 0, false}, {outer, 0.03f, 1, false}}, sides + sides / 6);
  }
  return b.finish();
}

MeshData targetStand() {
  MeshData mesh = targetStandModel(24);
  addLighterVersion(mesh, targetStandModel(12), kPropLighterBelowPixels);
  return mesh;
}

// The shooting room, open nowhere: floor at y 0, x from -7 to 7, ceiling at y 6, from the back wall
// at z -22 to the wall behind the player at z 6. Walls and ceiling are part 0 ("wall"), the floor
// part 1 ("floor"), shelves, skirting and crates part 2 ("wood").
MeshData room() {
  constexpr float kX = 7.0f;
  constexpr float kTop = 6.0f;
  constexpr float kBack = -22.0f;
  constexpr float kFront = 6.0f;
  MeshBuilder b;
  b.beginPart("wall");
  const float tile = 0.5f;  // wall texture repeats every 2 m
  // Back, left, right, front walls, faces turned inwards.
  b.quad({-kX, 0, kBack}, {kX, 0, kBack}, {kX, kTop, kBack}, {-kX, kTop, kBack}, {0, 0, 1}, {0, 0},
         {2 * kX * tile, 0}, {2 * kX * tile, kTop * tile}, {0, kTop * tile});
  const float depth = (kFront - kBack) * tile;
  b.quad({-kX, 0, kFront}, {-kX, 0, kBack}, {-kX, kTop, kBack}, {-kX, kTop, kFront}, {1, 0, 0}, {0, 0},
         {depth, 0}, {depth, kTop * tile}, {0, kTop * tile});
  b.quad({kX, 0, kBack}, {kX, 0, kFront}, {kX, kTop, kFront}, {kX, kTop, kBack}, {-1, 0, 0}, {0, 0},
         {depth, 0}, {depth, kTop * tile}, {0, kTop * tile});
  b.quad({kX, 0, kFront}, {-kX, 0, kFront}, {-kX, kTop, kFront}, {kX, kTop, kFront}, {0, 0, -1}, {0, 0},
         {2 * kX * tile, 0}, {2 * kX * tile, kTop * tile}, {0, kTop * tile});
  b.setColor(vec4(1.08f, 1.08f, 1.08f, 1.0f));
  b.quad({-kX, kTop, kBack}, {kX, kTop, kBack}, {kX, kTop, kFront}, {-kX, kTop, kFront}, {0, -1, 0}, {0, 0},
         {2 * kX * tile, 0}, {2 * kX * tile, depth}, {0, depth});
  // Light panels on the ceiling, slightly below it.
  b.setColor(vec4(1.6f, 1.6f, 1.5f, 1.0f));
  for (float z = kBack + 3.0f; z < kFront - 1.0f; z += 5.0f) {
    b.quad({-2.5f, kTop - 0.01f, z}, {2.5f, kTop - 0.01f, z}, {2.5f, kTop - 0.01f, z + 1.0f},
           {-2.5f, kTop - 0.01f, z + 1.0f}, {0, -1, 0}, {0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f},
           {0.1f, 0.1f});
  }
  // A big painted target on the back wall.
  const std::vector<std::uint32_t> rings{0xFF6B5C, 0xFFFFFF, 0xFF6B5C, 0xFFFFFF, 0xFFD23F};
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const float r = 2.2f * (1.0f - static_cast<float>(i) / static_cast<float>(rings.size()));
    b.setColor(hexColor(rings[i]));
    b.setTransform(translation({0.0f, 3.2f, kBack + 0.01f + 0.005f * static_cast<float>(i)}) *
                   glm::rotate(glm::mat4(1.0f), kPi * 0.5f, {1, 0, 0}));
    b.lathe({{0.0f, 0.0f, 0.0f, false}, {r, 0.0f, 0.0f, false}}, 48, [](float, float) { return vec2(0.1f); });
  }
  b.setTransform(glm::mat4(1.0f));
  b.setColor(vec4(1.0f));
  b.beginPart("floor");
  const float planks = 0.5f;  // the floor texture spans 2 m: four planks of half a metre
  b.quad({-kX, 0, kFront}, {kX, 0, kFront}, {kX, 0, kBack}, {-kX, 0, kBack}, {0, 1, 0}, {0, 0},
         {2 * kX * planks, 0}, {2 * kX * planks, (kFront - kBack) * planks}, {0, (kFront - kBack) * planks});
  b.beginPart("wood");
  // Skirting boards.
  b.setColor(hexColor(0xFFFFFF));
  b.box({0.0f, 0.15f, kBack + 0.04f}, {kX, 0.15f, 0.04f}, 1.0f);
  b.box({-kX + 0.04f, 0.15f, (kBack + kFront) * 0.5f}, {0.04f, 0.15f, (kFront - kBack) * 0.5f}, 1.0f);
  b.box({kX - 0.04f, 0.15f, (kBack + kFront) * 0.5f}, {0.04f, 0.15f, (kFront - kBack) * 0.5f}, 1.0f);
  // Shelves along both side walls with colourful boxes on them.
  AssetRandom rng(77);
  const std::vector<std::uint32_t> boxColors{0xFF6B5C, 0x5EC8FF, 0xFFD23F, 0x7BD67B, 0xB07BFF, 0xFF9F43};
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (kX - 0.35f);
    for (const float y : {1.6f, 2.8f}) {
      b.setColor(vec4(1.0f));
      b.box({x, y, -9.0f}, {0.35f, 0.05f, 9.0f}, 1.0f);
      for (float z = -17.5f; z < -0.5f; z += rng.range(1.0f, 2.2f)) {
        const vec3 half{rng.range(0.15f, 0.28f), rng.range(0.15f, 0.35f), rng.range(0.2f, 0.4f)};
        b.setColor(hexColor(boxColors[static_cast<std::size_t>(rng.uniform() * 5.99f)]) *
                   vec4(1.25f, 1.25f, 1.25f, 1));
        b.box({x + side * (0.3f - half.x) - side * 0.05f, y + 0.05f + half.y, z}, half, 0.5f);
      }
    }
  }
  // Crates in the back corners.
  b.setColor(vec4(1.0f));
  b.box({-5.8f, 0.6f, -20.6f}, {0.6f, 0.6f, 0.6f}, 1.0f);
  b.box({-4.6f, 0.45f, -20.8f}, {0.45f, 0.45f, 0.45f}, 1.0f);
  b.box({-5.7f, 1.6f, -20.7f}, {0.4f, 0.4f, 0.4f}, 1.0f);
  b.box({5.6f, 0.7f, -20.5f}, {0.7f, 0.7f, 0.7f}, 1.0f);
  return b.finish();
}

}  // namespace

RecipeTable<MeshRecipe> meshRecipes() {
  return {
      {"cube", cube},
      {"sphere", sphere},
      {"cylinder", cylinder},
      {"plane", plane},
      {"frisbee", [] { return frisbee(false); }},
      {"frisbee_special", [] { return frisbee(true); }},
      {"launcher", launcher},
      {"fragment", fragment},
      {"burst", burst},
      {"gun", gun},
      {"room", room},
      {"target_stand", targetStand},
  };
}

}  // namespace fb
