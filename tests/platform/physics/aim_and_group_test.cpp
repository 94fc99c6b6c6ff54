// Aim volumes (what rays hit instead of the body) and groups of bodies that pass through one
// another but collide with everything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "physics_test_support.h"
#include "platform/physics/physics_world.h"

namespace fb {
namespace {

using namespace physics_test;

// The first component of aimSize is how far the volume reaches sideways from its centre. Every
// disc made here is in the same group, so tests that need a collision partner use another
// collider.
ColliderDef aimedDisc(glm::vec3 aimSize) {
  ColliderDef def = frisbee();
  def.aimSize = aimSize;
  def.group = "frisbees";
  return def;
}

RigidBodyDef disc() {
  RigidBodyDef def;
  def.mass = 0.175f;
  return def;
}

TEST(AimVolume, RaysHitItAndNotTheBody) {
  struct Case {
    const char* name;
    glm::vec3 aimSize;
    float rayHeight;  // a horizontal ray this high over the disc's centre
    bool hits;
    float distance;
  };
  // The ray starts 5 to the left of the disc's centre, so a reach of 0.32 is hit at 4.68. In the
  // last case the ray is 0.01 above the centre, still within the disc's half thickness of about
  // 0.0125, but above the smaller aim volume, so it must pass.
  const Case cases[] = {
      {"larger_aim_takes_rays_that_miss_the_disc", {0.32f, 0.22f, 0.0f}, 0.1f, true, 5.0f - 0.32f},
      {"larger_aim_is_hit_first", {0.32f, 0.22f, 0.0f}, 0.0f, true, 5.0f - 0.32f},
      {"smaller_aim_lets_rays_by_the_disc", {0.05f, 0.01f, 0.0f}, 0.01f, false, 0.0f},
  };
  for (const Case& c : cases) {
    PhysicsWorld world;
    world.addBody(7, aimedDisc(c.aimSize), disc(), at({0, 1, 0}));
    const auto hit = world.raycast({-5, 1 + c.rayHeight, 0}, {1, 0, 0}, 20.0f);
    ASSERT_EQ(hit.has_value(), c.hits) << c.name;
    if (hit) {
      EXPECT_EQ(hit->userData, 7u) << c.name;
      EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
    }
  }
}

TEST(AimVolume, FollowsTheBodyAndItsCentre) {
  PhysicsWorld world;
  ColliderDef def = aimedDisc({0.3f, 0.2f, 0.0f});
  def.aimCenter = {0.0f, 0.5f, 0.0f};
  const BodyId id = world.addBody(7, def, weightless(1.0f), at({0, 1, 0}));
  // The body is weightless, so it keeps its height of 1 and one step only moves it along z, to
  // about -0.2, where both rays are cast.
  world.setLinearVelocity(id, {0, 0, -10});
  world.step(kStep);
  // This ray goes through the disc itself but must miss, because the aim volume sits 0.5 higher.
  EXPECT_FALSE(world.raycast({-5, 1, -0.2f}, {1, 0, 0}, 20.0f));
  const auto hit = world.raycast({-5, 1.5f, -0.2f}, {1, 0, 0}, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5.0f - 0.3f, 1e-3f);
}

// Two discs thrown from the same spot in the same step fly as if alone.
TEST(Group, BodiesInOneGroupPassThroughEachOther) {
  // Both worlds are stepped in lockstep with the same first throw; the only difference is the
  // second disc.
  PhysicsWorld together;
  PhysicsWorld alone;
  std::vector<BodyId> thrown;
  for (int i = 0; i < 2; ++i) {
    thrown.push_back(together.addBody(10 + i, aimedDisc({0.32f, 0.22f, 0.0f}), disc(), at({0, 1, 0})));
  }
  const BodyId single = alone.addBody(10, aimedDisc({0.32f, 0.22f, 0.0f}), disc(), at({0, 1, 0}));
  const glm::vec3 throws[] = {{5, 2, 0}, {-5, 2, 1}};
  together.setLinearVelocity(thrown[0], throws[0]);
  together.setLinearVelocity(thrown[1], throws[1]);
  alone.setLinearVelocity(single, throws[0]);
  for (int i = 0; i < 10; ++i) {
    together.step(kStep);
    alone.step(kStep);
  }
  // The comparison is exact on purpose: the discs start fully overlapped, so even a slight push
  // between them would show.
  EXPECT_EQ(together.pose(thrown[0]).position, alone.pose(single).position);
  EXPECT_EQ(together.linearVelocity(thrown[0]), alone.linearVelocity(single));
}

TEST(Group, OtherDynamicBodiesStillCollideWithThem) {
  PhysicsWorld world;
  const BodyId grouped = world.addBody(1, aimedDisc({0.32f, 0.22f, 0.0f}), weightless(1.0f), at({0, 1, 0}));
  // Neither body has weight and the disc starts at rest, so only a hit from this box can give it
  // speed along negative x.
  const BodyId other = world.addBody(2, box({0.3f, 0.3f, 0.3f}), weightless(1.0f), at({1, 1, 0}));
  world.setLinearVelocity(other, {-5, 0, 0});
  for (int i = 0; i < 15; ++i) {
    world.step(kStep);
  }
  EXPECT_LT(world.linearVelocity(grouped).x, -0.5f);
}

// A grouped disc lands on the floor, bounces off a wall and reaches a trigger on the way.
TEST(Group, DiscsStillMeetFloorWallsAndTriggers) {
  PhysicsWorld world;
  // Box sizes are full lengths: a height of 1 centred at -0.5 puts the floor's top at 0, and the
  // wall below, 1 wide at 3.5, has its near face at x = 3.
  world.addBody(1, box({40, 1, 40}), std::nullopt, at({0, -0.5f, 0}));
  RigidBodyDef springy;
  springy.mass = 0.0f;
  springy.restitution = 0.8f;
  world.addBody(2, box({1, 4, 40}), springy, at({3.5f, 2, 0}));
  // The trigger spans x from 1 to 2, between the throw and the wall.
  world.addBody(3, trigger(box({1, 1, 1})), std::nullopt, at({1.5f, 1, 0}));
  RigidBodyDef bouncyDisc = disc();
  bouncyDisc.restitution = 0.8f;
  const BodyId thrown = world.addBody(9, aimedDisc({0.32f, 0.22f, 0.0f}), bouncyDisc, at({0, 1, 0}));
  world.setLinearVelocity(thrown, {8, 1, 0});
  bool reachedTrigger = false;
  float fastestBack = 0.0f;
  for (int i = 0; i < 150; ++i) {
    world.step(kStep);
    // Contacts are collected after every step and the result is accumulated, since the disc enters
    // the trigger in just one of them.
    const auto begins = world.takeTriggerBegins();
    reachedTrigger = reachedTrigger || std::any_of(begins.begin(), begins.end(), [](const TriggerContact& c) {
                       return c.first == 3 && c.second == 9;
                     });
    // Keeps the most negative x speed, because the disc has slowed down again by the time it lies
    // on the floor.
    fastestBack = std::min(fastestBack, world.linearVelocity(thrown).x);
  }
  EXPECT_TRUE(reachedTrigger);
  // 0.64 is the product of the two restitutions, 0.8 each. A full rebound from speed 8 would be
  // 5.12, and half of that, 2.56, is required, which leaves room for losses on the way.
  EXPECT_LT(fastestBack, -0.5f * 0.64f * 8.0f) << "did not bounce off the wall";
  EXPECT_NEAR(world.pose(thrown).position.y, 0.0125f, 0.0025f) << "not lying on the floor";
  // With a radius of 0.135 the centre can come no nearer to the wall's face than x = 2.865, so a
  // larger value would mean the disc had sunk in or gone through.
  EXPECT_LT(world.pose(thrown).position.x, 3.0f - 0.135f + 1e-3f);
}

}  // namespace
}  // namespace fb
