#pragma once

// A generated mesh as plain arrays, ready for a vertex buffer. Units are metres; the natural size
// of each model is written beside its recipe in mesh_recipes.h.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace fb {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit length
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};  // baked shading and part colours; multiplies the texture
};

// A run of indices drawn with one texture. Part 0 takes the draw's main texture (the one a scene
// replaces); later parts keep their own `texture`, a texture asset name.
struct MeshPart {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  std::string texture;
};

// Counter-clockwise triangles seen from the side the normals point to.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<MeshPart> parts;
  // A lighter version of the model, drawn instead where it shows less than `lighterBelowPixels`
  // across: empty, or one part for each of `parts` with the same textures, indexing the same
  // arrays (see addLighterVersion).
  std::vector<MeshPart> lighterParts;
  float lighterBelowPixels = 0.0f;
};

// Appends `lighter` (the same model with fewer triangles, its parts matching `mesh`'s) to `mesh`
// as its lighter version, drawn where the model shows less than `belowPixels` across.
void addLighterVersion(MeshData& mesh, const MeshData& lighter, float belowPixels);

}  // namespace fb
