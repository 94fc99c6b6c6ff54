// Frisbees from the real template in the real hall: thrown together, they fly apart untouched,
// and missed ones end up lying on the floor.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "app/game_session.h"
#include "shooting/shoot_obj.h"

namespace fb {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// The drawn disc's underside below its origin, and its thickness at the rim.
constexpr float kUnderside = 0.0765f;
constexpr float kThickness = 0.1275f;

class ThrownFrisbees : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(game_.openFirstScene("Lv1"), "");
    launcher_ = engine().world().get(engine().world().findByPath("Launcher1"));
    ASSERT_NE(launcher_, nullptr);
  }

  Engine& engine() { return game_.engine(); }

  // As a launcher throws: a copy of the template at its muzzle, pushed along its forward.
  ObjectRef throwOne() {
    const ShootOBJ* shooter = launcher_->component<ShootOBJ>();
    const ObjectRef copy =
        engine().instantiate(shooter->projectile, launcher_->position(), glm::quat(1, 0, 0, 0));
    engine().addForce(copy, launcher_->forward() * shooter->Speed);
    return copy;
  }

  glm::vec3 positionOf(ObjectRef frisbee) { return engine().object(frisbee)->position(); }

  GameSession game_{GameOptions{}};
  GameObject* launcher_ = nullptr;
};

TEST_F(ThrownFrisbees, TwoThrownInOneFrameDoNotPushEachOther) {
  const ObjectRef first = throwOne();
  const ObjectRef second = throwOne();
  for (int i = 0; i < 30; ++i) {
    game_.frame(kFrame);
  }
  EXPECT_EQ(positionOf(first), positionOf(second));
  EXPECT_GT(glm::length(positionOf(first) - launcher_->position()), 1.0f) << "did not fly";
}

TEST_F(ThrownFrisbees, AMissedOneLiesFlatOnTheFloor) {
  const ObjectRef frisbee = throwOne();
  for (int i = 0; i < 8 * 60; ++i) {
    game_.frame(kFrame);
  }
  const GameObject* lying = engine().object(frisbee);
  ASSERT_NE(lying, nullptr);
  EXPECT_NEAR(lying->position().y, kUnderside, 0.1f * kThickness);
  EXPECT_GT((lying->rotation() * glm::vec3(0, 1, 0)).y, 0.999f);
}

}  // namespace
}  // namespace fb
