// The renderer's CPU-side helpers: skipping meshes out of view, how large a mesh shows (which picks
// its lighter version), and the mipmap levels it makes.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mip_level.h"
#include "platform/render/screen_diameter.h"
#include "platform/render/view_frustum.h"

namespace fb {
namespace {

// The shooting camera: at 1.7 m looking down -z, portrait 480 x 800, 62 degrees, 0.1 .. 120 m.
CameraView shootingCamera() {
  CameraView camera;
  camera.projection = glm::perspective(glm::radians(62.0f), 480.0f / 800.0f, 0.1f, 120.0f);
  camera.position = {0, 1.7f, 6.5f};
  camera.view = glm::lookAt(camera.position, glm::vec3(0, 1.7f, -10.0f), glm::vec3(0, 1, 0));
  return camera;
}

ViewFrustum shootingView() {
  const CameraView camera = shootingCamera();
  return ViewFrustum(camera.projection * camera.view);
}

TEST(ViewFrustum, KeepsWhatMayShowAndSkipsWhatCannot) {
  struct Case {
    const char* what;
    glm::vec3 center;
    float radius;
    bool seen;
  };
  const Case cases[] = {
      {"straight ahead", {0, 1.7f, -10}, 0.5f, true},
      {"behind the camera", {0, 1.7f, 9}, 0.5f, false},
      {"far out to the left", {-30, 1.7f, -10}, 1.0f, false},
      // The view is 5.95 m to either side at that depth: the centre is out, the edge is in.
      {"its edge reaches into view from the left", {-7.5f, 1.7f, -10}, 2.5f, true},
      {"just clear of the view on the left", {-9.5f, 1.7f, -10}, 2.5f, false},
      {"above the view", {0, 40, -10}, 1.0f, false},
      {"past the far plane", {0, 1.7f, -130}, 1.0f, false},
      {"a wall that holds the camera", {0, 5, -12}, 38.0f, true},
  };
  const ViewFrustum frustum = shootingView();
  for (const Case& c : cases) {
    EXPECT_EQ(frustum.maySee(c.center, c.radius), c.seen) << c.what;
  }
}

TEST(ViewFrustum, BoundingRadiusFollowsTheLargestScale) {
  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), {5, 0, 0}), {18, 0.5f, 44});
  // A unit cube's half diagonal is sqrt(3)/2; stretched by 44 along z.
  EXPECT_NEAR(boundingRadius(model, glm::vec3(-0.5f), glm::vec3(0.5f)), 44.0f * 0.8660254f, 1e-3f);
}

TEST(ScreenDiameter, ShrinksWithDistanceAlongTheViewAndIsEndlessAtTheEye) {
  // 800 px span 2 tan(31 deg) d metres at d metres ahead: a metre 10 m ahead is 66.6 px.
  const float pixelsPerMetreAt10 = 800.0f / (2.0f * std::tan(glm::radians(31.0f)) * 10.0f);
  struct Case {
    const char* what;
    glm::vec3 center;
    float radius;
    float pixels;
  };
  const Case cases[] = {
      {"a metre-wide sphere 10 m ahead", {0, 1.7f, -3.5f}, 0.5f, pixelsPerMetreAt10},
      {"twice as far", {0, 1.7f, -13.5f}, 0.5f, pixelsPerMetreAt10 / 2.0f},
      {"twice as large", {0, 1.7f, -3.5f}, 1.0f, pixelsPerMetreAt10 * 2.0f},
      // Off to the side at the same depth: the distance along the view is what counts.
      {"off to the side", {4, 0.0f, -3.5f}, 0.5f, pixelsPerMetreAt10},
  };
  const CameraView camera = shootingCamera();
  for (const Case& c : cases) {
    EXPECT_NEAR(screenDiameter(camera, c.center, c.radius, 800), c.pixels, 0.01f * c.pixels) << c.what;
  }
  EXPECT_NEAR(screenDiameter(camera, {0, 1.7f, -3.5f}, 0.5f, 400), pixelsPerMetreAt10 / 2.0f, 0.5f)
      << "half the screen's pixels";
  for (const glm::vec3 at : {glm::vec3(0, 1.7f, 9.0f), glm::vec3(0, 1.7f, 6.4f), glm::vec3(0, 1.7f, 6.5f)}) {
    EXPECT_TRUE(std::isinf(screenDiameter(camera, at, 0.5f, 800))) << "behind or around the eye, z " << at.z;
  }
}

TEST(ScreenDiameter, AnOrthographicCameraShowsTheSameSizeAtAnyDistance) {
  CameraView camera;
  camera.projection = glm::ortho(-3.0f, 3.0f, -5.0f, 5.0f, 0.1f, 100.0f);  // 10 m high
  for (const float z : {-1.0f, -50.0f}) {
    EXPECT_NEAR(screenDiameter(camera, {0, 0, z}, 0.5f, 800), 80.0f, 0.01f);
    EXPECT_NEAR(screenDiameter(camera, {0, 0, z}, 2.0f, 800), 320.0f, 0.01f);
  }
}

MipLevel filled(int width, int height, std::initializer_list<std::uint8_t> rgba) {
  return {width, height, std::vector<std::uint8_t>(rgba)};
}

TEST(MipLevel, AveragesBlocksAndHalvesEachSide) {
  // Two 2 x 2 blocks side by side: black and white, and a half-transparent red and clear.
  const MipLevel level = filled(4, 2, {0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                       0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255});
  const MipLevel half = halve(level);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255, 255, 255}));
  const MipLevel mixed = halve(filled(2, 2, {128, 0, 0, 128, 0, 0, 0, 0, 128, 0, 0, 128, 0, 0, 0, 0}));
  EXPECT_EQ(mixed.rgba, (std::vector<std::uint8_t>{64, 0, 0, 64}));
}

TEST(MipLevel, AThinLevelKeepsOnePixelAcrossAndEveryChainEndsAtOnePixel) {
  const MipLevel column = halve(filled(1, 4, {10, 0, 0, 255, 30, 0, 0, 255, 50, 0, 0, 255, 70, 0, 0, 255}));
  ASSERT_EQ(column.width, 1);
  ASSERT_EQ(column.height, 2);
  EXPECT_EQ(column.rgba[0], 20);
  EXPECT_EQ(column.rgba[4], 60);

  MipLevel level{300, 70, std::vector<std::uint8_t>(300 * 70 * 4, 200)};
  int levels = 1;
  while (level.width > 1 || level.height > 1) {
    level = halve(level);
    ++levels;
  }
  EXPECT_EQ(levels, 9) << "300 wide: 150, 75, 37, 18, 9, 4, 2, 1";
  EXPECT_EQ(level.rgba, (std::vector<std::uint8_t>{200, 200, 200, 200}))
      << "an even colour stays that colour";
}

}  // namespace
}  // namespace fb
