// A model and its lighter version in one set of arrays.

#include "platform/assets/mesh_data.h"

#include <gtest/gtest.h>

#include "platform/assets/mesh_builder.h"

namespace fb {
namespace {

MeshData twoParts(int boxesInFirst) {
  MeshBuilder b;
  b.beginPart("first");
  for (int i = 0; i < boxesInFirst; ++i) {
    b.box(glm::vec3(static_cast<float>(i), 0.0f, 0.0f), glm::vec3(0.5f));
  }
  b.beginPart("second");
  b.quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1});
  return b.finish();
}

TEST(MeshData, TheLighterVersionFollowsTheModelInTheSameArrays) {
  MeshData mesh = twoParts(3);
  const MeshData lighter = twoParts(1);
  const MeshData original = mesh;
  addLighterVersion(mesh, lighter, 40.0f);

  EXPECT_EQ(mesh.parts.size(), original.parts.size());
  ASSERT_EQ(mesh.lighterParts.size(), lighter.parts.size());
  EXPECT_EQ(mesh.lighterBelowPixels, 40.0f);
  EXPECT_EQ(mesh.vertices.size(), original.vertices.size() + lighter.vertices.size());
  for (std::size_t p = 0; p < lighter.parts.size(); ++p) {
    const MeshPart& part = mesh.lighterParts[p];
    EXPECT_EQ(part.texture, lighter.parts[p].texture);
    EXPECT_EQ(part.indexCount, lighter.parts[p].indexCount);
    // Each of its triangles is the lighter model's, moved past the full model's vertices.
    for (std::uint32_t i = 0; i < part.indexCount; ++i) {
      const std::uint32_t index = mesh.indices[part.firstIndex + i];
      const std::uint32_t own = lighter.indices[lighter.parts[p].firstIndex + i];
      ASSERT_EQ(index, own + original.vertices.size());
      EXPECT_EQ(mesh.vertices[index].position, lighter.vertices[own].position);
    }
  }
  // The full model is untouched.
  EXPECT_TRUE(std::equal(original.indices.begin(), original.indices.end(), mesh.indices.begin()));
}

}  // namespace
}  // namespace fb
