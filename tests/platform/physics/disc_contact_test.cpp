// Flat discs on box floors: landing, sliding and coming to rest on the surface, not in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "physics_test_support.h"
#include "platform/physics/physics_world.h"

namespace fb {
namespace {

using namespace physics_test;

constexpr float kRadius = 0.135f;
constexpr float kThickness = 0.025f;
constexpr float kFloorHalfHeight = 0.5f;

struct DiscCase {
  const char* name;
  float floorSlopeDegrees;  // the floor box turned about z
  float tiltDegrees;        // the disc turned about x
  float height;             // of the disc's centre above the floor's surface
  glm::vec3 velocity;       // along the floor's surface frame (x along the slope, y up from it)
};

void PrintTo(const DiscCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

// A disc over a box floor, measured in the floor's frame.
class DiscOverFloor {
 public:
  explicit DiscOverFloor(const DiscCase& c)
      : floorRotation_(glm::angleAxis(glm::radians(c.floorSlopeDegrees), glm::vec3(0, 0, 1))) {
    world_.addBody(1, box({60.0f, 2.0f * kFloorHalfHeight, 60.0f}), std::nullopt,
                   at(glm::vec3(0.0f), floorRotation_));
    RigidBodyDef body;
    body.mass = 0.175f;
    const glm::quat tilt = glm::angleAxis(glm::radians(c.tiltDegrees), glm::vec3(1, 0, 0));
    const glm::vec3 start = floorRotation_ * glm::vec3(0.0f, kFloorHalfHeight + c.height, 0.0f);
    disc_ = world_.addBody(2, frisbee(), body, at(start, floorRotation_ * tilt));
    world_.setLinearVelocity(disc_, floorRotation_ * c.velocity);
  }

  // How far the disc's lowest point is above the floor's surface (negative: inside it).
  float clearance() const {
    const Pose pose = world_.pose(disc_);
    const glm::vec3 up = floorRotation_ * glm::vec3(0, 1, 0);
    const float axisCosine = glm::dot(pose.rotation * glm::vec3(0, 1, 0), up);
    const float reach = kRadius * std::sqrt(std::max(0.0f, 1.0f - axisCosine * axisCosine)) +
                        0.5f * kThickness * std::abs(axisCosine);
    return glm::dot(pose.position, up) - kFloorHalfHeight - reach;
  }

  float tiltFromFloorDegrees() const {
    const glm::vec3 axis = world_.pose(disc_).rotation * glm::vec3(0, 1, 0);
    const float cosine = std::abs(glm::dot(axis, floorRotation_ * glm::vec3(0, 1, 0)));
    return glm::degrees(std::acos(std::min(1.0f, cosine)));
  }

  bool asleep() const { return world_.movedBodies().empty(); }
  float speed() const { return glm::length(world_.linearVelocity(disc_)); }
  void step() { world_.step(kStep); }

 private:
  PhysicsWorld world_;
  glm::quat floorRotation_;
  BodyId disc_;
};

class DiscOnBox : public testing::TestWithParam<DiscCase> {};

// Never more than a tenth of its thickness inside the floor, lying flat at the end, and asleep
// within two seconds of stopping.
TEST_P(DiscOnBox, StaysOnTheSurfaceAndComesToRestFlat) {
  DiscOverFloor disc(GetParam());
  float deepest = 1.0f;
  int stoppedAt = -1;
  int asleepAt = -1;
  for (int i = 0; i < 8 * 50 && asleepAt < 0; ++i) {
    disc.step();
    deepest = std::min(deepest, disc.clearance());
    if (disc.speed() > 0.05f) {
      stoppedAt = -1;
    } else if (stoppedAt < 0) {
      stoppedAt = i;
    }
    if (disc.asleep()) {
      asleepAt = i;
    }
  }
  EXPECT_GE(deepest, -0.1f * kThickness);
  EXPECT_GE(stoppedAt, 0) << "still moving after 8 s";
  EXPECT_GE(asleepAt, 0) << "still awake after 8 s";
  EXPECT_LE(asleepAt - stoppedAt, 2 * 50);
  EXPECT_LT(disc.tiltFromFloorDegrees(), 1.0f);
  EXPECT_NEAR(disc.clearance(), 0.0f, 0.1f * kThickness);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DiscOnBox,
    testing::Values(DiscCase{"dropped_flat", 0.0f, 0.0f, 0.3f, {0, 0, 0}},
                    DiscCase{"dropped_tilted", 0.0f, 30.0f, 0.3f, {0, 0, 0}},
                    DiscCase{"dropped_on_its_rim", 0.0f, 80.0f, 0.3f, {0, 0, 0}},
                    DiscCase{"sliding_fast", 0.0f, 0.0f, 0.5f * kThickness, {8, 0, 0}},
                    DiscCase{"landing_fast", 0.0f, 10.0f, 0.4f, {7, -8.3f, 2}},
                    DiscCase{"tilted_box_dropped_flat", 8.0f, 0.0f, 0.3f, {0, 0, 0}},
                    DiscCase{"tilted_box_dropped_tilted", 8.0f, 25.0f, 0.3f, {0, 0, 0}},
                    DiscCase{"tilted_box_sliding_fast", 8.0f, 0.0f, 0.5f * kThickness, {8, 0, 1}},
                    DiscCase{"tilted_box_landing_fast", 8.0f, -10.0f, 0.4f, {-7, -8.3f, 0}}),
    [](const testing::TestParamInfo<DiscCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace fb
