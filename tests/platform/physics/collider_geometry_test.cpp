/*
 * Runs collider definitions through ColliderGeometry::measure and checks the half extents and
 * centre that come back, then asks the measured shapes which points they contain. The first table
 * expects the problem string to stay empty. The second feeds in unusable sizes, scales and centres
 * and expects a description together with a geometry that can still be used.
 */
#include "platform/physics/collider_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics_test_support.h"

namespace fb {
namespace {

using namespace physics_test;

struct MeasureCase {
  const char* name;
  ColliderDef def;
  glm::vec3 scale;
  glm::vec3 half;
  glm::vec3 center;
};

// Half extents use the magnitude of the scale while the centre keeps its sign: a box 4 high scaled
// by -2 gets half height 4, and its centre at y 1 moves to -2.
TEST(ColliderGeometry, SizesAndCentresFollowTheObjectScale) {
  const MeasureCase cases[] = {
      {"box", centred(box({2, 4, 6}), {1, 1, 1}), {1, -2, 3}, {1, 4, 9}, {1, -2, 3}},
      {"sphere_largest_axis", sphere(0.5f), {1, -4, 2}, {2, 2, 2}, {0, 0, 0}},
      {"cylinder", cylinder(0.5f, 2), {3, 2, 1}, {1.5f, 2, 1.5f}, {0, 0, 0}},
      {"capsule", centred(capsule(0.5f, 3), {0, 1, 0}), {1, 2, 1}, {0.5f, 3, 0.5f}, {0, 2, 0}},
      {"capsule_shorter_than_wide_is_a_sphere", capsule(1.0f, 1.0f), {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
      {"tiny_is_kept_usable",
       box(glm::vec3(1e-6f)),
       {1, 1, 1},
       glm::vec3(ColliderGeometry::kMinLength),
       {0, 0, 0}},
  };
  for (const MeasureCase& c : cases) {
    std::string problem;
    const ColliderGeometry g = ColliderGeometry::measure(c.def, c.scale, problem);
    EXPECT_EQ(g.half, c.half) << c.name;
    EXPECT_EQ(g.center, c.center) << c.name;
    EXPECT_TRUE(problem.empty()) << c.name << ": " << problem;
  }
}

TEST(ColliderGeometry, UnusableInputIsRepairedAndDescribed) {
  const float nan = std::nanf("");
  struct Case {
    const char* name;
    ColliderDef def;
    glm::vec3 scale;
  };
  const Case cases[] = {
      {"negative_size", box({1, -1, 1}), {1, 1, 1}},
      {"zero_radius", sphere(0.0f), {1, 1, 1}},
      {"nan_height", cylinder(1.0f, nan), {1, 1, 1}},
      {"nan_scale", box({1, 1, 1}), {1, nan, 1}},
      {"nan_centre", centred(box({1, 1, 1}), {nan, 0, 0}), {1, 1, 1}},
  };
  for (const Case& c : cases) {
    std::string problem;
    const ColliderGeometry g = ColliderGeometry::measure(c.def, c.scale, problem);
    EXPECT_FALSE(problem.empty()) << c.name;
    // A NaN or infinity in any term carries into the sum, so one check covers the four values.
    EXPECT_TRUE(std::isfinite(g.half.x + g.half.y + g.half.z + g.center.x)) << c.name;
    EXPECT_GE(std::min({g.half.x, g.half.y, g.half.z}), ColliderGeometry::kMinLength) << c.name;
  }
}

TEST(ColliderGeometry, ContainsPointsInsideAndOnTheSurface) {
  std::string problem;
  const ColliderGeometry capsuleGeometry =
      ColliderGeometry::measure(capsule(0.5f, 3), glm::vec3(1.0f), problem);
  const ColliderGeometry cylinderGeometry =
      ColliderGeometry::measure(cylinder(0.5f, 2), glm::vec3(1.0f), problem);
  EXPECT_TRUE(capsuleGeometry.contains({0, 1.5f, 0}));
  EXPECT_TRUE(capsuleGeometry.contains({0.35f, 1.0f, 0.35f}));
  // The upper end ball is centred at y 1, and this point is about 0.57 from it, outside the 0.5
  // radius although below the tip at 1.5.
  EXPECT_FALSE(capsuleGeometry.contains({0.4f, 1.4f, 0}));
  EXPECT_TRUE(cylinderGeometry.contains({0.4f, 1.0f, 0}));
  EXPECT_FALSE(cylinderGeometry.contains({0.4f, 1.01f, 0}));
  EXPECT_FALSE(cylinderGeometry.contains({0.4f, 0, 0.4f}));
}

}  // namespace
}  // namespace fb
