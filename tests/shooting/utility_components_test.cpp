// The small scene behaviours that have logic of their own.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

glm::vec3 vec3Of(const json& v) {
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}
// The script reply lists a rotation as x, y, z, w, but the glm constructor takes w first. No
// rotation, [0, 0, 0, 1], thus becomes quat(1, 0, 0, 0).
glm::quat quatOf(const json& v) {
  return glm::quat(v[3].get<float>(), v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}
// Unsigned angle from 0 to 180 degrees; neither vector may have zero length. Rounding can push the
// dot product of two equal directions just past 1, where acos gives NaN, hence the clamp.
double degreesBetween(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// The rectangle runs from 20 to 780 in x and from 20 to 460 in y. Each axis is held on its own and
// z is left alone: (900, -10, -2) ends at (780, 20, -2).
TEST(LimitMove, HoldsTheObjectInsideTheScreenRectangle) {
  const struct {
    const char* object;
    glm::vec3 after;
  } cases[] = {
      {"Low", {20, 460, 3}},  // from (5, 500, 3)
      {"Inside", {400, 300, 3}},
      {"High", {780, 20, -2}},  // from (900, -10, -2)
      {"Edge", {20, 460, 0}},
  };
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Utilities");
  game.frames(1);
  for (const auto& c : cases) {
    EXPECT_EQ(vec3Of(game.inspect(c.object)["position"]), c.after) << c.object;
  }
}

// Each case looks 0.05 real seconds before and after the switch is due. At time scale 0.2 the 3
// second delay takes 15 real seconds, so the looks fall at 2.99 and 3.01 scaled seconds.
TEST(DelayON, SwitchesItsObjectAfterTheDelayInScaledTime) {
  const struct {
    const char* target;
    bool shownAfter;
    float timeScale;
    double realSeconds;
  } cases[] = {
      {"Hidden", true, 1.0f, 3.0},
      {"Shown", false, 1.0f, 3.0},
      {"Hidden", true, 0.2f, 15.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " at time scale " << c.timeScale);
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.open("Utilities");
    game.engine().setTimeScale(c.timeScale);
    game.cmd({{"cmd", "run"}, {"seconds", c.realSeconds - 0.05}});
    EXPECT_EQ(game.active(c.target), !c.shownAfter);
    game.cmd({{"cmd", "run"}, {"seconds", 0.1}});
    EXPECT_EQ(game.active(c.target), c.shownAfter);
  }
}

// The action sets a fixed state and does not toggle: a toggle would bring the panel back to its
// first state on the second press.
TEST(CloseObj, ActionHidesOrShowsItsObject) {
  const struct {
    const char* button;
    const char* panel;
    bool shownAfter;
  } cases[] = {{"Closer", "ClosePanel", false}, {"Opener", "OpenPanel", true}};
  for (const auto& c : cases) {
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.open("Utilities");
    game.frames(1);
    for (int press = 0; press < 2; ++press) {  // a second press keeps it so
      game.cmd({{"cmd", "call"}, {"path", c.button}, {"component", "CloseObj"}, {"action", "OnClose"}});
      EXPECT_EQ(game.active(c.panel), c.shownAfter) << c.button << " press " << press + 1;
    }
  }
}

// Three frames give a component that copies on every frame time to show itself as "Thing#2". The
// expected quaternion has w first and means no rotation.
TEST(InstansiateOBJ, OneCopyAtOwnXAndYOnTheScreenPlaneUnturned) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Utilities");
  game.frames(3);
  ASSERT_TRUE(game.exists("Thing"));
  EXPECT_FALSE(game.exists("Thing#2"));
  const json copy = game.inspect("Thing");
  EXPECT_TRUE(copy["active"].get<bool>());
  EXPECT_EQ(vec3Of(copy["position"]), glm::vec3(100, 200, 0));
  EXPECT_EQ(quatOf(copy["rotation"]), glm::quat(1, 0, 0, 0));
}

// The looks at 0.95 and 1.05 seconds bracket a lifetime of one second.
TEST(DestroyInTime, RemovesTheEffectAfterItsSeconds) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Utilities");
  game.cmd({{"cmd", "run"}, {"seconds", 0.95}});
  EXPECT_TRUE(game.exists("Effect"));
  game.cmd({{"cmd", "run"}, {"seconds", 0.1}});
  EXPECT_FALSE(game.exists("Effect"));
}

// Forward and up are measured apart to tell the axes from each other. A turn about up leaves up
// where it was. The Tumbler's two 10 degree turns are at right angles, so forward swings by about
// the root of 10² + 10², 14.1 degrees, while up tilts by 10.
TEST(AutoRotate, TurnsInDegreesPerScaledSecond) {
  const struct {
    const char* object;
    float timeScale;
    double forwardTurn;  // degrees after one real second
    double upTilt;
  } cases[] = {
      {"Spinner", 1.0f, 10.0, 0.0},  // about its own up axis only
      {"Spinner", 0.0f, 0.0, 0.0},
      {"Tumbler", 1.0f, 14.1, 10.0},  // 10 about up and 10 about right
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.object << " at time scale " << c.timeScale);
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.open("Utilities");
    game.engine().setTimeScale(c.timeScale);
    // At the default 60 frames a second this is one real second, so the turn in degrees equals the
    // speed times the time scale.
    game.frames(60);
    const glm::quat turn = quatOf(game.inspect(c.object)["rotation"]);
    EXPECT_NEAR(degreesBetween(turn * glm::vec3(0, 0, -1), glm::vec3(0, 0, -1)), c.forwardTurn, 0.2);
    EXPECT_NEAR(degreesBetween(turn * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), c.upTilt, 0.2);
  }
}

// Matching forward alone would still allow a roll about the view axis, so up is compared too.
// Comparing directions also avoids the trap that a quaternion and its negative are the same
// rotation.
TEST(FaceCamera, FacesTheWayTheCameraFaces) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Utilities");
  game.frames(1);
  const glm::quat camera = quatOf(game.inspect("Main Camera")["rotation"]);
  const glm::quat facer = quatOf(game.inspect("Facer")["rotation"]);
  EXPECT_NEAR(degreesBetween(facer * glm::vec3(0, 0, -1), camera * glm::vec3(0, 0, -1)), 0.0, 0.05);
  EXPECT_NEAR(degreesBetween(facer * glm::vec3(0, 1, 0), camera * glm::vec3(0, 1, 0)), 0.0, 0.05);
}

}  // namespace
}  // namespace fb
