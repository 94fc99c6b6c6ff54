/*
 * Merges a coarser copy of a model into the same vertex and index arrays, so both versions can be
 * drawn from one pair of buffers.
 */
#include "platform/assets/mesh_data.h"

#include <cassert>

namespace fb {

void addLighterVersion(MeshData& mesh, const MeshData& lighter, float belowPixels) {
  assert(lighter.parts.size() == mesh.parts.size() && "a lighter version has the parts of its model");
  const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
  mesh.vertices.insert(mesh.vertices.end(), lighter.vertices.begin(), lighter.vertices.end());
  // Indices count from the start of their own mesh: with 100 vertices already present, the lighter
  // mesh's index 3 becomes 103.
  for (const std::uint32_t index : lighter.indices) {
    mesh.indices.push_back(firstVertex + index);
  }
  mesh.lighterParts = lighter.parts;
  for (MeshPart& part : mesh.lighterParts) {
    part.firstIndex += firstIndex;
  }
  mesh.lighterBelowPixels = belowPixels;
}

}  // namespace fb
