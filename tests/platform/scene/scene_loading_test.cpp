/*
 * Opens the fixture scene "Good" in a full test engine and reads the built objects back, so field
 * values, prefab placement, references and button bindings are checked through the running world.
 * SetUp opens the scene before each test, and holderAt finds objects by path.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/test_engine.h"
#include "scene_components.h"

namespace fb {
namespace {

using test_support::Holder;

class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(game_.engine().openSceneNow("Good"), ""); }

  // The path must name an object with a Holder, since the result is dereferenced. The check is an
  // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
  Holder& holderAt(const std::string& path) {
    GameObject* object = game_.at(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->component<Holder>();
  }
  std::string pathOf(ObjectRef ref) { return game_.world().pathOf(ref.id); }

  // Declared before game_, which is constructed from it.
  const ComponentRegistry registry_ = test_support::sceneRegistry();
  test_support::TestEngine game_{registry_, FRISBEE_TEST_DATA};
};

TEST_F(SceneLoading, FieldValuesOfEveryKindArriveAsWritten) {
  const Holder& floor = holderAt("Floor");
  EXPECT_FLOAT_EQ(floor.amount, 2.5f);
  EXPECT_EQ(floor.count, -7);
  EXPECT_TRUE(floor.on);
  EXPECT_EQ(floor.title, "floor");
  EXPECT_EQ(floor.spot, glm::vec3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(floor.icon.name, "star2");
  // "#2" picks the second object named "Twin", as the bare name would be ambiguous.
  EXPECT_EQ(pathOf(floor.target), "Twin#2");
  EXPECT_EQ(game_.at("Floor")->tag(), "Ground");
  EXPECT_EQ(game_.at("Floor")->position(), glm::vec3(1.0f, 2.0f, 3.0f));

  // Fields the file leaves out keep the defaults of a new component; null is no reference.
  const Holder& twin = holderAt("Twin#2");
  EXPECT_TRUE(twin.target.empty());
  EXPECT_FLOAT_EQ(twin.amount, 1.0f);
  EXPECT_EQ(twin.title, "untitled");
}

TEST_F(SceneLoading, PrefabReferencesStartAtEachPlacementAndOverridesStayInTheirs) {
  EXPECT_EQ(pathOf(holderAt("Left").target), "Left/Caption");
  EXPECT_EQ(pathOf(holderAt("Right").target), "Right/Caption");
  // This target lies outside the prefab, so both placements reach the same Floor.
  EXPECT_EQ(pathOf(holderAt("Left/Caption").target), "Floor");
  EXPECT_EQ(pathOf(holderAt("Right/Caption").target), "Floor");

  EXPECT_EQ(holderAt("Left").title, "panel");
  EXPECT_EQ(holderAt("Right").title, "right");
  EXPECT_EQ(game_.at("Left/Caption")->ui->label->text, "hello");
  EXPECT_EQ(game_.at("Right/Caption")->ui->label->text, "bye");
  EXPECT_TRUE(game_.engine().shown(ObjectRef{game_.at("Left")->id()}));
  EXPECT_FALSE(game_.engine().shown(ObjectRef{game_.at("Right/Caption")->id()}));
}

TEST_F(SceneLoading, ButtonBindingsReachTheNamedComponent) {
  ASSERT_TRUE(game_.engine().press(ObjectRef{game_.at("Button")->id()}));

  EXPECT_EQ(holderAt("Left").pings, 1);
  EXPECT_EQ(holderAt("Right").pings, 0);
}

}  // namespace
}  // namespace fb
