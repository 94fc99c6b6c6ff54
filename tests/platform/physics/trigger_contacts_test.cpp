/*
 * Checks when PhysicsWorld reports that something has begun to touch a trigger. A world is stepped
 * and takeTriggerBegins then hands over the contacts begun since the last take, each as a pair of
 * user data values with the trigger first. Bodies are moved by velocity in the fixture tests, and
 * by setPose where neither side is dynamic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_test_support.h"
#include "platform/physics/physics_world.h"

namespace fb {

// Has to be outside the unnamed namespace, because GoogleTest finds it through the namespace of
// TriggerContact.
void PrintTo(const TriggerContact& c, std::ostream* out) {
  *out << '{' << c.first << ", " << c.second << '}';
}

namespace {

using namespace physics_test;

constexpr std::uint64_t kTrigger = 1;

// A weightless world with a 1 m trigger cube at the origin.
class TriggerContacts : public testing::Test {
 protected:
  TriggerContacts() {
    triggerId = world.addBody(kTrigger, trigger(box(glm::vec3(1.0f))), std::nullopt, at({0, 0, 0}));
  }

  // Returns the begins of all the steps run here, plus those left over from earlier steps.
  std::vector<TriggerContact> stepAndTake(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      world.step(kStep);
    }
    return world.takeTriggerBegins();
  }

  BodyId rollingBall(std::uint64_t userData, glm::vec3 from, glm::vec3 velocity, float radius = 0.25f) {
    const BodyId id = world.addBody(userData, sphere(radius), weightless(1.0f), at(from));
    world.setLinearVelocity(id, velocity);
    return id;
  }

  PhysicsWorld world{glm::vec3(0.0f)};
  BodyId triggerId;
};

TEST_F(TriggerContacts, ReportsOncePerPassThroughAndAgainOnTheWayBack) {
  const BodyId ball = rollingBall(2, {-3, 0, 0}, {5, 0, 0});
  std::vector<int> beginSteps;
  for (int i = 0; i < 120; ++i) {
    // The ball has moved 6 m and is at x = 3, so the way back mirrors the way in.
    if (i == 60)
      world.setLinearVelocity(ball, {-5, 0, 0});
    for (const TriggerContact& contact : stepAndTake()) {
      EXPECT_EQ(contact, (TriggerContact{kTrigger, 2}));
      beginSteps.push_back(i);
    }
  }

  // The ball's front reaches the trigger after 2.25 m at 0.1 m a step, both ways.
  ASSERT_EQ(beginSteps.size(), 2u);
  EXPECT_NEAR(beginSteps[0], 22, 1);
  EXPECT_NEAR(beginSteps[1], 60 + 22, 1);
}

TEST_F(TriggerContacts, DoesNotDeflectWhatPassesThrough) {
  const BodyId ball = rollingBall(2, {-3, 0, 0}, {5, 0, 0});
  stepAndTake(60);
  // Compared exactly, since even a slight push from the trigger would show.
  EXPECT_EQ(world.linearVelocity(ball), glm::vec3(5, 0, 0));
}

TEST_F(TriggerContacts, ABodyStayingInsideIsReportedOnce) {
  world.addBody(2, sphere(0.2f), weightless(1.0f), at({0.1f, 0, 0}));
  EXPECT_EQ(stepAndTake(), (std::vector<TriggerContact>{{kTrigger, 2}}));
  EXPECT_TRUE(stepAndTake(300).empty());
}

TEST_F(TriggerContacts, NearIsNotTouching) {
  // The trigger's face is at 0.5 and the ball's near side at 0.505, a gap of 5 mm. A test on loose
  // bounds might count that as touching.
  world.addBody(2, sphere(0.25f), weightless(1.0f), at({0.755f, 0, 0}));
  EXPECT_TRUE(stepAndTake(3).empty());
}

TEST_F(TriggerContacts, BeginsOfStepsNotYetTakenAreKept) {
  world.addBody(2, sphere(0.2f), weightless(1.0f), at({0, 0, 0}));
  world.step(kStep);
  rollingBall(3, {-0.5f, 0, 0}, {0, 0, 0});
  // The first contact hasn't been taken yet when this step adds another; both must come back, the
  // older first.
  world.step(kStep);
  EXPECT_EQ(world.takeTriggerBegins(), (std::vector<TriggerContact>{{kTrigger, 2}, {kTrigger, 3}}));
}

TEST_F(TriggerContacts, SameStepBeginsComeInTheOrderTheBodiesWereAdded) {
  for (std::uint64_t id : {20, 30, 10}) {
    // The ids map to z = 0, 0.35 and -0.35, which keeps the balls apart. Their fronts start 0.25 m
    // from the trigger and arrive together in the third step. The ids aren't sorted, so the
    // expected order can only come from adding.
    rollingBall(id, {-0.9f, 0, 0.35f * (static_cast<float>(id) / 10 - 2)}, {5, 0, 0}, 0.15f);
  }
  const std::vector<TriggerContact> begins = stepAndTake(4);
  EXPECT_EQ(begins, (std::vector<TriggerContact>{{kTrigger, 20}, {kTrigger, 30}, {kTrigger, 10}}));
}

TEST_F(TriggerContacts, TwoOverlappingTriggersAreOnePair) {
  world.addBody(2, trigger(sphere(0.3f)), std::nullopt, at({0.6f, 0, 0}));
  // Each trigger touches the other, yet only one contact may be reported, not one for each
  // direction.
  EXPECT_EQ(stepAndTake(), (std::vector<TriggerContact>{{kTrigger, 2}}));
}

TEST_F(TriggerContacts, ABodyRemovedInsideAndAnotherAddedInItsPlaceIsNewContact) {
  const BodyId first = world.addBody(2, sphere(0.2f), weightless(1.0f), at({0, 0, 0}));
  ASSERT_EQ(stepAndTake().size(), 1u);
  // No step runs between removal and replacement, so the world never sees the trigger empty. The
  // new body must still count as a new contact.
  world.removeBody(first);
  world.addBody(3, sphere(0.2f), weightless(1.0f), at({0, 0, 0}));
  EXPECT_EQ(stepAndTake(), (std::vector<TriggerContact>{{kTrigger, 3}}));
}

// Static and kinematic colliders never pair with each other in the broadphase; a trigger must
// still see them (a launcher's collider in a static trigger).
struct StaticCase {
  const char* name;
  std::optional<RigidBodyDef> triggerBody;
  std::optional<RigidBodyDef> otherBody;
  bool moveTrigger;  // false: the other collider is moved onto the trigger
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StaticCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class TriggerMeetsNonDynamic : public testing::TestWithParam<StaticCase> {};

TEST_P(TriggerMeetsNonDynamic, ReportsWhenMovedTogetherAndAgainAfterParting) {
  const StaticCase& c = GetParam();
  PhysicsWorld world;
  const BodyId trig = world.addBody(kTrigger, trigger(box(glm::vec3(1.0f))), c.triggerBody, at({0, 0, 0}));
  const BodyId other = world.addBody(2, box({0.5f, 2.0f, 0.5f}), c.otherBody, at({10, 0, 0}));
  const BodyId mover = c.moveTrigger ? trig : other;
  // A moved trigger parts to the far side, 20 m from the other collider; a moved collider just
  // returns to its start.
  const glm::vec3 apart = c.moveTrigger ? glm::vec3(-10, 0, 0) : glm::vec3(10, 0, 0);
  const auto stepAndTake = [&] {
    world.step(kStep);
    return world.takeTriggerBegins();
  };
  const std::vector<TriggerContact> one{{kTrigger, 2}};

  EXPECT_TRUE(stepAndTake().empty());
  // Either way the centres end up 0.4 apart, less than the 0.5 + 0.25 at which the boxes would
  // just touch.
  world.setPose(mover, at(c.moveTrigger ? glm::vec3(10.4f, 0, 0) : glm::vec3(0.4f, 0, 0)));
  EXPECT_EQ(stepAndTake(), one);
  // Still overlapping, so nothing new has begun.
  EXPECT_TRUE(stepAndTake().empty());
  world.setPose(mover, at(apart));
  EXPECT_TRUE(stepAndTake().empty());
  world.setPose(mover, at(c.moveTrigger ? glm::vec3(10.4f, 0, 0) : glm::vec3(0.4f, 0, 0)));
  EXPECT_EQ(stepAndTake(), one);
}

// A rigid body with zero mass, treated as static.
const RigidBodyDef kStaticBody{0.0f};

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerMeetsNonDynamic,
    testing::Values(StaticCase{"collider_moved_into_static_trigger", std::nullopt, std::nullopt, false},
                    StaticCase{"static_trigger_moved_onto_collider", std::nullopt, std::nullopt, true},
                    StaticCase{"massless_body_moved_into_static_trigger", kStaticBody, kStaticBody, false},
                    StaticCase{"kinematic_collider_into_static_trigger", std::nullopt, kinematic(), false},
                    StaticCase{"kinematic_trigger_onto_static_collider", kinematic(), std::nullopt, true}),
    [](const testing::TestParamInfo<StaticCase>& param) { return std::string(param.param.name); });

TEST(TriggerMeetsStatic, ColliderAddedInsideIsReportedOnTheFirstStep) {
  PhysicsWorld world;
  world.addBody(2, box({4, 1, 4}), std::nullopt, at({0, -0.5f, 0}));
  // Reaches 0.3 below the floor's top without either body moving. The trigger comes first in the
  // pair although it was added second.
  world.addBody(kTrigger, trigger(sphere(0.5f)), std::nullopt, at({0, 0.2f, 0}));
  world.step(kStep);
  EXPECT_EQ(world.takeTriggerBegins(), (std::vector<TriggerContact>{{kTrigger, 2}}));
}

}  // namespace
}  // namespace fb
