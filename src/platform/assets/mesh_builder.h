#pragma once

// Assembles generated meshes from simple solids. Everything added goes through the current
// transform and takes the current colour; faces come out counter-clockwise seen from outside.

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/assets/mesh_data.h"

namespace fb {

// One point of a profile revolved around the y axis. Walk the profile so that the outside is on
// the left: from the top centre outwards, then down, then back in.
struct ProfilePoint {
  float radius = 0.0f;
  float y = 0.0f;
  float v = 0.0f;      // texture coordinate along the profile
  bool smooth = true;  // false: a crease, the faces on either side keep their own normals
};

class MeshBuilder {
 public:
  MeshBuilder();

  // Later geometry goes into a new part drawn with `texture` (see MeshPart).
  void beginPart(std::string texture);
  void setTransform(const glm::mat4& transform);
  void setColor(glm::vec4 color) { color_ = color; }

  // A quad given by its corners in order around it; the winding follows `normal`.
  void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal, glm::vec2 uvA,
            glm::vec2 uvB, glm::vec2 uvC, glm::vec2 uvD);
  // An axis-aligned box; texture coordinates are metres times `uvPerMetre` on every face.
  void box(glm::vec3 center, glm::vec3 halfSize, float uvPerMetre = 1.0f);
  // Revolves `profile` around the y axis in `segments` steps; `uv` maps (profile v, angle in
  // radians) to texture coordinates, by default (angle / 2 pi, v).
  void lathe(const std::vector<ProfilePoint>& profile, int segments,
             const std::function<glm::vec2(float v, float angle)>& uv = {});
  void sphere(glm::vec3 center, float radius, int rings, int segments);
  // A closed cylinder along y.
  void cylinder(glm::vec3 center, float radius, float height, int segments);

  MeshData finish();

 private:
  std::uint32_t add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color);

  MeshData mesh_;
  glm::mat4 transform_{1.0f};
  glm::mat3 normalTransform_{1.0f};
  glm::vec4 color_{1.0f};
};

}  // namespace fb
