/*
 * Drives PhysicsWorld through its public calls and checks what can be observed afterwards: ray
 * hits, velocities, poses, the list of moved bodies and the reported problems. Most tests build
 * their own world, add bodies tagged with user data, apply forces or poses, step, and read the
 * result back through the returned BodyId. Ray casts and setPose take effect without a step, while
 * forces wait for the next one. Later tests cover ids that outlive their bodies, repeatable
 * simulation and the repair of bad input.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "physics_test_support.h"

namespace fb {
namespace {

using namespace physics_test;

// Swaps a shape's x and z extents: the 2 by 1 by 4 box then reaches only 1 towards the ray instead
// of 2, so the hit moves from 8 to 9.
const glm::quat kQuarterTurnY = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
// Lays a shape's y axis along z, so a ray along z meets a cylinder's end face rather than its
// side.
const glm::quat kQuarterTurnX = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));

// ---- ray casts

struct RayCase {
  const char* name;
  ColliderDef collider;
  glm::vec3 scale;
  Pose pose;
  glm::vec3 origin;
  glm::vec3 direction;
  float distance;  // expected, metres from the origin
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RayCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class RayShapes : public testing::TestWithParam<RayCase> {};

// Adds one collider without a rigid body and casts at it straight away, with no step in between,
// so the world must be able to answer rays as soon as a body is added.
TEST_P(RayShapes, HitsTheNearSurface) {
  const RayCase& c = GetParam();
  PhysicsWorld world;
  world.addBody(7, c.collider, std::nullopt, c.pose, c.scale);

  const std::optional<RayHit> hit = world.raycast(c.origin, c.direction, 100.0f);

  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->userData, 7u);
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  // Distances are in metres whatever the length of the direction, so the direction is normalised
  // first. The slanted box case passes {4, 0, -2}, which is about 4.47 long.
  const glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
  EXPECT_NEAR(glm::distance(hit->point, expectedPoint), 0.0f, 1e-4f);
}

const glm::vec3 kOne(1.0f);
const glm::vec3 kForward(0, 0, -1);
const glm::vec3 kDown(0, -1, 0);

// Expected distances follow from the scaled shape. For box_offset_scaled the centre moves 1 * 2 =
// 2 towards the ray, from -10 to -8, and the half size is 1, giving 7. The slanted box ray enters
// through the face at x = 5, at z = -2.5, which is 2.5 * sqrt(5) from the origin. The slanted
// capsule ray aims at the centre of the upper end ball, 5 away, and stops 0.5 short of it. The
// scaled capsule has its centre at y 2 and half height 3, so its top is at 5, 5 below the ray's
// start.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapes,
    testing::Values(
        RayCase{"box", box({2, 1, 4}), kOne, at({0, 0, -10}), {0, 0, 0}, kForward, 8.0f},
        RayCase{
            "box_rotated", box({2, 1, 4}), kOne, at({0, 0, -10}, kQuarterTurnY), {0, 0, 0}, kForward, 9.0f},
        RayCase{"box_offset_scaled",
                centred(box(kOne), {0, 0, 1}),
                glm::vec3(2),
                at({0, 0, -10}),
                {0, 0, 0},
                kForward,
                7.0f},
        RayCase{"box_slanted_ray",
                box(glm::vec3(2)),
                kOne,
                at({6, 0, -3}),
                {0, 0, 0},
                {4, 0, -2},
                2.5f * std::sqrt(5.0f)},
        RayCase{"sphere", sphere(0.5f), kOne, at({0, 0, -5}), {0, 0, 0}, kForward, 4.5f},
        RayCase{
            "sphere_takes_largest_scale", sphere(0.5f), {1, 3, 2}, at({0, 0, -5}), {0, 0, 0}, kForward, 3.5f},
        RayCase{"sphere_offset",
                centred(sphere(0.5f), {1, 0, 0}),
                kOne,
                at({-1, 0, -5}),
                {0, 0, 0},
                kForward,
                4.5f},
        RayCase{"cylinder_side", cylinder(0.5f, 2), kOne, at({0, 0, -5}), {0, 0.9f, 0}, kForward, 4.5f},
        RayCase{"cylinder_cap", cylinder(0.5f, 2), kOne, at({0, 0, -5}), {0.3f, 5, -5}, kDown, 4.0f},
        RayCase{"cylinder_lying",
                cylinder(0.5f, 2),
                kOne,
                at({0, 0, -5}, kQuarterTurnX),
                {0, 0, 0},
                kForward,
                4.0f},
        RayCase{"cylinder_radius_takes_larger_of_x_z",
                cylinder(0.5f, 2),
                {2, 1, 1},
                at({0, 0, -5}),
                {0, 0, 0},
                kForward,
                4.0f},
        RayCase{"cylinder_slanted_side",
                cylinder(0.5f, 2),
                kOne,
                at({0, 0, 0}),
                {3, 0.5f, 0},
                {-1, -0.1f, 0},
                2.5f * std::sqrt(1.01f)},
        RayCase{"frisbee_from_above", frisbee(), kOne, at({0, 0, 0}), {0.1f, 5, 0}, kDown, 4.9875f},
        RayCase{"capsule_side", capsule(0.5f, 3), kOne, at({0, 0, -5}), {0, 0, 0}, kForward, 4.5f},
        RayCase{"capsule_end", capsule(0.5f, 3), kOne, at({0, 0, -5}), {0, 5, -5}, kDown, 3.5f},
        RayCase{"capsule_slanted_into_end_ball",
                capsule(0.5f, 3),
                kOne,
                at({0, 0, 0}),
                {0, 5, 3},
                {0, -4, -3},
                4.5f},
        RayCase{"capsule_offset_scaled",
                centred(capsule(0.5f, 3), {0, 1, 0}),
                glm::vec3(2),
                at({0, 0, -5}),
                {0, 10, -5},
                kDown,
                5.0f}),
    [](const testing::TestParamInfo<RayCase>& param) { return std::string(param.param.name); });

TEST(Raycast, MissesWhatIsBesideOrBeyondTheRay) {
  PhysicsWorld world;
  world.addBody(1, box(kOne), std::nullopt, at({0, 0, -10}));

  EXPECT_FALSE(world.raycast({2, 0, 0}, kForward, 100.0f));
  // The near face is at 9.5, so a ray limited to 9 ends before it.
  EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, 9.0f));
  EXPECT_FALSE(world.raycast({0, 0, 0}, -kForward, 100.0f));
}

// A direction without length, a NaN in either vector or a zero range must give no hit rather than
// a wrong one. An infinite range is valid and still finds the box.
TEST(Raycast, UnusableRaysHitNothing) {
  PhysicsWorld world;
  world.addBody(1, box(kOne), std::nullopt, at({0, 0, -10}));
  const float nan = std::nanf("");

  EXPECT_FALSE(world.raycast({0, 0, 0}, glm::vec3(0.0f), 100.0f));
  EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, nan}, 100.0f));
  EXPECT_FALSE(world.raycast({nan, 0, 0}, kForward, 100.0f));
  EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, 0.0f));
  EXPECT_TRUE(world.raycast({0, 0, 0}, kForward, INFINITY));
}

// Both orders must give the box, whose face is at 3.5, and not the sphere, whose surface starts at
// 7. This catches a search that keeps the first or the last hit instead of the nearest.
TEST(Raycast, NearestOfTwoWhicheverWasAddedFirst) {
  for (bool nearFirst : {true, false}) {
    PhysicsWorld world;
    const auto addNear = [&] { world.addBody(1, box(kOne), std::nullopt, at({0, 0, -4})); };
    const auto addFar = [&] { world.addBody(2, sphere(1.0f), std::nullopt, at({0, 0, -8})); };
    if (nearFirst) {
      addNear();
      addFar();
    } else {
      addFar();
      addNear();
    }
    const std::optional<RayHit> hit = world.raycast({0, 0, 0}, kForward, 100.0f);
    ASSERT_TRUE(hit) << "near first: " << nearFirst;
    EXPECT_EQ(hit->userData, 1u) << "near first: " << nearFirst;
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
  }
}

struct PassCase {
  const char* name;
  bool trigger;
  bool raycastable;
  std::uint64_t expected;  // 1: the collider in front, 2: the wall behind it
};

// The trigger flag alone doesn't let a ray through; only raycastable does. When the front collider
// is skipped, the ray must carry on to the wall instead of reporting a miss.
TEST(Raycast, RaycastableDecidesWhatTheRayStopsAt) {
  const PassCase cases[] = {
      {"solid", false, true, 1},
      {"solid_not_raycastable", false, false, 2},
      {"trigger", true, true, 1},
      {"trigger_not_raycastable", true, false, 2},
  };
  for (const PassCase& c : cases) {
    PhysicsWorld world;
    ColliderDef front = box(kOne);
    front.trigger = c.trigger;
    front.raycastable = c.raycastable;
    world.addBody(1, front, std::nullopt, at({0, 0, -4}));
    world.addBody(2, box({10, 10, 1}), std::nullopt, at({0, 0, -8}));

    const std::optional<RayHit> hit = world.raycast({0, 0, 0}, kForward, 100.0f);

    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->userData, c.expected) << c.name;
  }
}

// The origin lies inside both a trigger and a solid sphere, and neither may count as a hit at
// distance zero or at its far side. The first hit is the box in front.
TEST(Raycast, PassesThroughCollidersItStartsIn) {
  PhysicsWorld world;
  world.addBody(1, trigger(box(glm::vec3(50))), std::nullopt, at({0, 0, 0}));
  world.addBody(2, sphere(1.0f), std::nullopt, at({0, 0, 0}));
  world.addBody(3, box(kOne), std::nullopt, at({0, 0, -10}));

  const std::optional<RayHit> hit = world.raycast({0, 0, 0}, kForward, 100.0f);

  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->userData, 3u);
}

TEST(Raycast, SeesStaticAndKinematicCollidersWhereSetPoseMovedThem) {
  // Three kinds of body that don't move by themselves: no rigid body, a rigid body with zero mass,
  // and a kinematic one.
  const std::optional<RigidBodyDef> kinds[] = {std::nullopt, RigidBodyDef{0.0f}, kinematic()};
  for (const std::optional<RigidBodyDef>& kind : kinds) {
    PhysicsWorld world;
    const BodyId id = world.addBody(1, box(kOne), kind, at({0, 0, -10}));

    // No step follows, so setPose itself has to update whatever the ray cast searches. The old
    // place must be empty and the new one occupied at once.
    world.setPose(id, at({5, 0, -10}));

    EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, 100.0f)) << "kinematic: " << (kind && kind->kinematic);
    EXPECT_TRUE(world.raycast({5, 0, 0}, kForward, 100.0f)) << "kinematic: " << (kind && kind->kinematic);
  }
}

TEST(Raycast, FindsABodyWhereTheLastStepMovedIt) {
  PhysicsWorld world;
  const BodyId disc = world.addBody(1, frisbee(), weightless(0.175f), at({0, 0, 0}));
  // Force is mass times velocity change over step time, so this gives 50 m/s, and one step of 0.02
  // s then moves the disc 1 m.
  world.addForce(disc, {0.175f * 50.0f / kStep, 0, 0});
  world.step(kStep);
  const float x = world.pose(disc).position.x;
  ASSERT_NEAR(x, 1.0f, 1e-4f);

  EXPECT_TRUE(world.raycast({x, 5, 0}, kDown, 10.0f));
  // The disc's radius is 0.135, so after moving 1 m it no longer covers x = 0.
  EXPECT_FALSE(world.raycast({0, 5, 0}, kDown, 10.0f));
}

// ---- forces and motion

TEST(Force, ChangesVelocityByForceTimesStepOverMassOnTheNextStepOnly) {
  PhysicsWorld world;
  const float mass = 0.175f;
  const BodyId id = world.addBody(1, frisbee(), weightless(mass), at({0, 1, 0}));
  const glm::vec3 launch(0.0f, 20.0f, -111.0f);

  world.addForce(id, launch);
  world.step(kStep);

  // Velocity change is force * step / mass: -111 * 0.02 / 0.175 is about -12.686 along z.
  const glm::vec3 expected = launch * kStep / mass;
  const glm::vec3 afterLaunch = world.linearVelocity(id);
  EXPECT_NEAR(afterLaunch.y, expected.y, 1e-5f * std::abs(expected.y));
  EXPECT_NEAR(afterLaunch.z, expected.z, 1e-5f * std::abs(expected.z));
  EXPECT_EQ(afterLaunch.x, 0.0f);
  EXPECT_NEAR(afterLaunch.z, -12.6857f, 1e-3f);

  for (int i = 0; i < 20; ++i) {
    world.step(kStep);
  }
  // Compared exactly: the force must be gone after its one step, and with gravity off nothing else
  // may alter the velocity.
  EXPECT_EQ(world.linearVelocity(id), afterLaunch);
}

// The two x forces add up to 40, so a 2 kg ball gains 40 * 0.02 / 2 = 0.4 m/s in one step. If the
// second call replaced the first, it would gain only 0.3.
TEST(Force, ForcesAddedBeforeOneStepAccumulate) {
  PhysicsWorld world;
  const BodyId id = world.addBody(1, sphere(0.5f), weightless(2.0f), at({0, 0, 0}));

  world.addForce(id, {10, 0, 0});
  world.addForce(id, {30, 5, 0});
  world.step(kStep);

  EXPECT_NEAR(world.linearVelocity(id).x, 40.0f * kStep / 2.0f, 1e-6f);
  EXPECT_NEAR(world.linearVelocity(id).y, 5.0f * kStep / 2.0f, 1e-6f);
}

TEST(Force, TorqueChangesSpinByInverseInertiaOnTheNextStepOnly) {
  PhysicsWorld world;
  RigidBodyDef def = weightless(2.0f);
  // Damping would slow the spin during the extra steps and hide whether the torque was applied
  // more than once.
  def.angularDamping = 0.0f;
  const BodyId id = world.addBody(1, sphere(0.5f), def, at({0, 0, 0}));
  // Moment of inertia of a solid sphere, 2/5 m r², here 0.2. A torque of 1 for 0.02 s therefore
  // gives a spin of 0.1 rad/s.
  const float inertia = 0.4f * 2.0f * 0.5f * 0.5f;

  world.addTorque(id, {0, 1, 0});
  world.step(kStep);
  const glm::vec3 spin = world.angularVelocity(id);
  for (int i = 0; i < 5; ++i) {
    world.step(kStep);
  }

  EXPECT_NEAR(spin.y, kStep / inertia, 1e-5f);
  EXPECT_NEAR(glm::length(world.angularVelocity(id) - spin), 0.0f, 1e-6f);
}

TEST(Force, ReachesABodyThatFellAsleep) {
  PhysicsWorld world;
  world.addBody(1, box({20, 1, 20}), std::nullopt, at({0, -0.5f, 0}));
  const BodyId ball = world.addBody(2, sphere(0.5f), RigidBodyDef{}, at({0, 0.5f, 0}));
  // Five seconds at rest on the floor, long enough for the ball to fall asleep. The ball starts
  // touching the floor, so no time goes into a fall.
  for (int i = 0; i < 250; ++i) {
    world.step(kStep);
  }
  ASSERT_TRUE(world.movedBodies().empty()) << "the resting ball should be asleep by now";

  // A sleeping body is left out of the moved list, so the force has to wake it as well as
  // accelerate it; otherwise the velocity stays at zero.
  world.addForce(ball, {0, 500, 0});
  world.step(kStep);

  EXPECT_GT(world.linearVelocity(ball).y, 4.0f);
  ASSERT_EQ(world.movedBodies().size(), 1u);
  EXPECT_EQ(world.movedBodies()[0].first, 2u);
}

// Both a force and a velocity are set on each body, and the positions must stay exactly where they
// were after a step. Only setPose may move such bodies.
TEST(Force, StaticAndKinematicBodiesIgnoreForcesAndVelocities) {
  PhysicsWorld world;
  const BodyId wall = world.addBody(1, box(kOne), std::nullopt, at({0, 0, 0}));
  const BodyId lift = world.addBody(2, box(kOne), kinematic(), at({5, 0, 0}));
  for (BodyId id : {wall, lift}) {
    world.addForce(id, {100, 0, 0});
    world.setLinearVelocity(id, {1, 0, 0});
  }
  world.step(kStep);

  EXPECT_EQ(world.pose(wall).position, glm::vec3(0, 0, 0));
  EXPECT_EQ(world.pose(lift).position, glm::vec3(5, 0, 0));
  EXPECT_FALSE(world.isDynamic(wall));
  EXPECT_FALSE(world.isDynamic(lift));
}

TEST(Gravity, PullsBodiesThatUseIt) {
  PhysicsWorld world;
  const BodyId falling = world.addBody(1, sphere(0.1f), RigidBodyDef{}, at({0, 10, 0}));
  RigidBodyDef floating;
  floating.useGravity = false;
  const BodyId still = world.addBody(2, sphere(0.1f), floating, at({5, 10, 0}));

  world.step(kStep);
  EXPECT_NEAR(world.linearVelocity(falling).y, -9.81f * kStep, 1e-5f);
  // Starts at 1 because one step has already run, which makes 50 in total and a drop of about 5 m.
  for (int i = 1; i < 50; ++i) {
    world.step(kStep);
  }

  // One second of semi-implicit Euler steps: y drops by g dt² n(n+1)/2.
  EXPECT_NEAR(world.pose(falling).position.y, 10.0f - 9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);
  EXPECT_EQ(world.pose(still).position, glm::vec3(5, 10, 0));
}

TEST(Kinematic, PushesTheDynamicBodyInItsWay) {
  PhysicsWorld world;
  // The pusher's front face starts at -0.7 and the ball's near side at -0.5, leaving a gap of 0.2
  // to close before contact.
  const BodyId pusher = world.addBody(1, box({1, 1, 1}), kinematic(), at({-1.2f, 0, 0}));
  const BodyId ball = world.addBody(2, sphere(0.5f), weightless(1.0f), at({0, 0, 0}));

  for (int i = 1; i <= 10; ++i) {
    // Moving 0.05 per step amounts to 2.5 m/s. After ten steps the face is at -0.2, well past
    // where the ball's near side began, so the ball must have been pushed along and given speed.
    world.setPose(pusher, at({-1.2f + 0.05f * static_cast<float>(i), 0, 0}));
    world.step(kStep);
  }

  EXPECT_GT(world.linearVelocity(ball).x, 1.0f);
  EXPECT_GT(world.pose(ball).position.x, 0.1f);
}

// ---- poses and the moved list

TEST(Pose, IsTheObjectOriginWhateverTheColliderCentre) {
  PhysicsWorld world;
  const Pose start = at({1, 2, 3}, glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 0))));
  // With scale 2 the collider's centre sits at {0, 3, 1} from the object's origin. The world may
  // work with that centre internally, but pose() and setPose() must both speak of the origin.
  const BodyId id =
      world.addBody(1, centred(box({1, 2, 1}), {0, 1.5f, 0.5f}), RigidBodyDef{}, start, glm::vec3(2));

  EXPECT_NEAR(glm::distance(world.pose(id).position, start.position), 0.0f, 1e-5f);
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(world.pose(id).rotation, start.rotation)), 1.0f, 1e-6f);

  const Pose moved = at({-4, 0, 1}, kQuarterTurnX);
  world.setPose(id, moved);
  EXPECT_NEAR(glm::distance(world.pose(id).position, moved.position), 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(world.pose(id).rotation, moved.rotation)), 1.0f, 1e-6f);
}

// The static floor and the kinematic box are left out even though they are in the world. The
// second disc has an offset centre, so its listed pose must also be converted back to the object's
// origin.
TEST(MovedBodies, HoldsTheAwakeDynamicBodiesWithTheirPoses) {
  PhysicsWorld world;
  world.addBody(10, box({20, 1, 20}), std::nullopt, at({0, -5, 0}));
  const BodyId a = world.addBody(11, sphere(0.2f), RigidBodyDef{}, at({0, 3, 0}));
  world.addBody(12, box(kOne), kinematic(), at({3, 3, 0}));
  const BodyId b = world.addBody(13, centred(frisbee(), {0, 0.5f, 0}), RigidBodyDef{0.175f}, at({-3, 3, 0}));

  world.step(kStep);

  std::vector<std::uint64_t> seen;
  world.forEachMovedBody([&](std::uint64_t userData, const Pose& pose) {
    seen.push_back(userData);
    const BodyId id = userData == 11 ? a : b;
    EXPECT_EQ(pose.position, world.pose(id).position);
  });
  // Visited in the order the bodies were added.
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{11, 13}));
}

// ---- ids

TEST(BodyIds, StaleIdsAreHarmless) {
  PhysicsWorld world;
  const BodyId gone = world.addBody(1, sphere(0.5f), RigidBodyDef{}, at({0, 2, 0}));
  world.removeBody(gone);
  // The new body may take over the storage of the removed one, so the old id must not reach it.
  const BodyId reused = world.addBody(2, sphere(0.5f), RigidBodyDef{}, at({0, 5, 0}));

  // An id whose body was removed, a default one and one that was not handed out. Setters and
  // removal must ignore them, and getters must return zero vectors.
  for (BodyId stale : {gone, BodyId{}, BodyId{99, 1}}) {
    EXPECT_FALSE(world.contains(stale));
    EXPECT_FALSE(world.isDynamic(stale));
    world.setPose(stale, at({9, 9, 9}));
    world.addForce(stale, {100, 0, 0});
    world.addTorque(stale, {100, 0, 0});
    world.setLinearVelocity(stale, {1, 1, 1});
    world.setAngularVelocity(stale, {1, 1, 1});
    EXPECT_EQ(world.pose(stale).position, glm::vec3(0.0f));
    EXPECT_EQ(world.linearVelocity(stale), glm::vec3(0.0f));
    EXPECT_EQ(world.angularVelocity(stale), glm::vec3(0.0f));
    world.removeBody(stale);
  }

  EXPECT_TRUE(world.contains(reused));
  EXPECT_EQ(world.bodyCount(), 1u);
  // Had a stale id been accepted, the body would now be at {9, 9, 9} or have velocity {1, 1, 1}.
  EXPECT_EQ(world.pose(reused).position, glm::vec3(0, 5, 0));
  EXPECT_EQ(world.linearVelocity(reused), glm::vec3(0.0f));
}

// A scene's end takes its bodies together: moving, resting and still ones, some named twice or
// already gone, while the bodies that stay still fall, land and answer rays.
TEST(BodyIds, RemovingManyAtOnceLeavesTheOthersWorking) {
  PhysicsWorld world;
  const BodyId floor = world.addBody(1, box({20, 1, 20}), std::nullopt, at({0, -0.5f, 0}));
  std::vector<BodyId> going;
  // Eight columns 1 m apart and five rows 0.5 m apart. The lowest row starts resting on the floor
  // and the rows above start 0.1 m clear of each other, so the steps that follow bring the balls
  // into contact.
  for (int i = 0; i < 40; ++i) {
    going.push_back(
        world.addBody(100 + static_cast<std::uint64_t>(i), sphere(0.2f), RigidBodyDef{},
                      at({static_cast<float>(i % 8) - 4.0f, 0.2f + 0.5f * static_cast<float>(i / 8), 0})));
  }
  going.push_back(world.addBody(200, box({1, 1, 1}), std::nullopt, at({6, 0.5f, 0})));
  // Placed at z = 3, away from the columns of balls, so removing them can't change where it lands.
  const BodyId staying = world.addBody(2, sphere(0.2f), RigidBodyDef{}, at({0, 3, 3}));
  for (int step = 0; step < 30; ++step) {
    world.step(0.02f);
  }
  const BodyId alreadyGone = going[5];
  // Removed singly first, so the batch below contains an id that is already stale.
  world.removeBody(alreadyGone);
  going.push_back(going[7]);  // named twice
  going.push_back(BodyId{});

  world.removeBodies(going);

  // Only the floor and the staying ball remain of the 43 bodies added.
  EXPECT_EQ(world.bodyCount(), 2u);
  EXPECT_TRUE(world.contains(floor));
  EXPECT_TRUE(world.contains(staying));
  // Three seconds, enough to fall 2.8 m and settle with the centre one radius above the floor.
  for (int step = 0; step < 150; ++step) {
    world.step(0.02f);
  }
  EXPECT_NEAR(world.pose(staying).position.y, 0.2f, 0.02f) << "the body that stayed landed on the floor";
  // Passes through the place of the removed box, whose top was at y 1, and must reach the floor
  // below it.
  const auto hit = world.raycast({6, 5, 0}, {0, -1, 0}, 10.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->userData, 1u) << "the removed box no longer stops rays";
}

TEST(BodyIds, RemovingBetweenStepsLeavesTheOthersAlone) {
  PhysicsWorld world;
  world.addBody(1, box({20, 1, 20}), std::nullopt, at({0, -0.5f, 0}));
  std::vector<BodyId> balls;
  for (int i = 0; i < 6; ++i) {
    // A column of balls with gaps of 0.1 m, the lowest resting on the floor.
    balls.push_back(world.addBody(100 + i, sphere(0.3f), RigidBodyDef{}, at({0, 0.3f + 0.7f * i, 0})));
  }
  for (int i = 0; i < 30; ++i) {
    world.step(kStep);
    // Removes one ball every fifth step, from the bottom up, so those above lose their support
    // while the simulation goes on. The sixth goes at step 25, and the last four steps run with
    // the floor alone.
    if (i % 5 == 0)
      world.removeBody(balls[static_cast<std::size_t>(i / 5)]);
  }
  EXPECT_EQ(world.bodyCount(), 1u);
  EXPECT_TRUE(world.movedBodies().empty());
}

// ---- determinism

std::vector<Pose> playLaunches(PhysicsWorld& world) {
  world.addBody(1, box({40, 1, 40}), std::nullopt, at({0, -0.5f, 0}));
  // Stands in the launch area, so trigger handling is part of the run being compared.
  world.addBody(2, trigger(box({2, 2, 2})), std::nullopt, at({0, 1, -6}));
  std::vector<BodyId> discs;
  for (int i = 0; i < 12; ++i) {
    const float angle = 0.4f * static_cast<float>(i);
    discs.push_back(
        world.addBody(10 + i, frisbee(), RigidBodyDef{0.175f},
                      at({0.3f * i, 1.0f + 0.05f * i, 0}, glm::angleAxis(0.1f * i, glm::vec3(1, 0, 0)))));
    world.addForce(discs.back(), {20.0f * std::sin(angle), 30.0f, -111.0f * std::cos(angle)});
    world.addTorque(discs.back(), {0, 0.02f, 0});
  }
  for (int step = 0; step < 150; ++step) {
    // The removed disc's id stays in the list, so for the remaining steps the loop also uses a
    // stale id. Its velocity reads as zero, which makes its force zero too.
    if (step == 60)
      world.removeBody(discs[3]);
    for (BodyId disc : discs) {
      const glm::vec3 v = world.linearVelocity(disc);
      // Lift grows with the square of the speed and points up; drag has the same growth and points
      // against the motion. Feeding velocity back into force makes any small difference between
      // two runs spread.
      world.addForce(disc, glm::vec3(0, 0.0106f * glm::dot(v, v), 0) - 0.0035f * glm::length(v) * v);
    }
    world.step(kStep);
    // Begins are kept until taken, so they are cleared after each step.
    world.takeTriggerBegins();
  }
  std::vector<Pose> poses;
  for (BodyId disc : discs) {
    poses.push_back(world.pose(disc));
  }
  return poses;
}

TEST(Determinism, TwoWorldsFedTheSameCallsAgreeBitForBit) {
  PhysicsWorld first;
  PhysicsWorld second;
  const std::vector<Pose> a = playLaunches(first);
  const std::vector<Pose> b = playLaunches(second);

  ASSERT_EQ(a.size(), b.size());
  // Comparing bytes allows no tolerance: a difference in the last bit of one float fails the test.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Pose)), 0);
  // Guards against a run in which the discs end up in one place, where the comparison would prove
  // little.
  EXPECT_NE(a[0].position, b[1].position);
}

// ---- bad input

TEST(BadInput, IsRepairedOrIgnoredAndDescribed) {
  PhysicsWorld world;
  const float nan = std::nanf("");
  // Two bad size components give a single problem, and the negative mass gives a second one. The
  // body is still created with repaired values.
  const BodyId id = world.addBody(1, box({-1, 0, 2}), RigidBodyDef{-3.0f}, at({0, 0, 0}));
  world.addForce(id, {nan, 0, 0});
  world.setPose(id, at({0, nan, 0}));
  // A step of zero length is reported and skipped; the valid step after it adds no problem.
  world.step(0.0f);
  world.step(kStep);

  const std::vector<std::string> problems = world.takeProblems();
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_NE(problems[0].find("size"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("mass"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("addForce"), std::string::npos) << problems[2];
  EXPECT_NE(problems[3].find("setPose"), std::string::npos) << problems[3];
  EXPECT_NE(problems[4].find("step"), std::string::npos) << problems[4];
  // Taking the problems also empties the list.
  EXPECT_TRUE(world.takeProblems().empty());
  const Pose pose = world.pose(id);
  EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.position.y));
  // The refused NaN pose must not have damaged the body, which a ray can still find near the
  // origin.
  EXPECT_TRUE(world.raycast({0, 5, 0}, kDown, 10.0f));
}

}  // namespace
}  // namespace fb
