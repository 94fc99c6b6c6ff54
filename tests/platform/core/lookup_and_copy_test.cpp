#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loop_components.h"
#include "test_engine.h"

namespace fb {
namespace {

using test_support::Linker;
using test_support::TestEngine;

// Lookup holds, in tree order, Hidden/Target (under a hidden parent), Target (hidden itself) and
// Shown/Target. Each step shows or hides one object and then looks "Target" up by name.
TEST(LookupByName, FindsTheFirstShownObjectInTreeOrder) {
  struct Step {
    const char* toggle;  // the object shown or hidden before the lookup; empty: none
    bool show;
    const char* found;  // path of the result; empty: nothing found
  };
  const Step steps[] = {
      {"", true, "Shown/Target"},         {"Shown", false, ""},
      {"Target", true, "Target"},         {"Hidden", true, "Hidden/Target"},
      {"Hidden/Target", false, "Target"},
  };
  const ComponentRegistry registry = test_support::loopRegistry();
  TestEngine game(registry, FRISBEE_TEST_DATA);
  ASSERT_EQ(game.engine().openSceneNow("Lookup"), "");
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.show ? "show " : "hide ") + step.toggle);
    if (*step.toggle) {
      ASSERT_NE(game.at(step.toggle), nullptr);
      game.engine().setActive(ObjectRef{game.at(step.toggle)->id()}, step.show);
    }
    const ObjectRef found = game.engine().findShown("Target");
    EXPECT_EQ(game.world().pathOf(found.id), step.found);
  }
  EXPECT_TRUE(game.engine().findShown("Nobody").empty());
}

class TemplateCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(game_.engine().openSceneNow("Templates"), "");
    templateRef_ = ObjectRef{game_.at("Templates/Ball")->id()};
  }

  ObjectRef copyAt(ObjectRef original, glm::vec3 position) {
    return game_.engine().instantiate(original, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  std::string pathOf(ObjectRef ref) { return game_.world().pathOf(ref.id); }
  Linker& linkerAt(const std::string& path) {
    GameObject* object = game_.at(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->component<Linker>();
  }

  // The references of a Ball-shaped tree at `root` point into that same tree, or outside the
  // template where the template's pointed outside.
  void expectSelfContained(const std::string& root) {
    Linker& top = linkerAt(root);
    EXPECT_EQ(pathOf(top.me), root);
    EXPECT_EQ(pathOf(top.part), root + "/Core");
    EXPECT_EQ(pathOf(top.outside), "Floor");
    EXPECT_EQ(pathOf(top.parent), "Templates");
    Linker& core = linkerAt(root + "/Core");
    EXPECT_EQ(pathOf(core.me), root + "/Core");
    EXPECT_EQ(pathOf(core.part), root);
    const auto& bindings = game_.at(root)->ui->button->onClick;
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(pathOf(bindings[0].target), root + "/Core");
    EXPECT_EQ(pathOf(bindings[1].target), "Floor");
  }

  const ComponentRegistry registry_ = test_support::loopRegistry();
  TestEngine game_{registry_, FRISBEE_TEST_DATA};
  ObjectRef templateRef_;
};

TEST_F(TemplateCopies, ReferencesInsideTheTemplatePointToTheCopysOwnParts) {
  const ObjectRef first = copyAt(templateRef_, {1.0f, 2.0f, 3.0f});
  const ObjectRef second = copyAt(templateRef_, {-1.0f, 0.0f, 0.0f});

  ASSERT_EQ(pathOf(first), "Ball");
  ASSERT_EQ(pathOf(second), "Ball#2");
  expectSelfContained("Ball");
  expectSelfContained("Ball#2");
  expectSelfContained("Templates/Ball");
  // Plain values travel as they are; the copy is shown at the scene root, where it was placed.
  EXPECT_FLOAT_EQ(linkerAt("Ball").amount, 2.5f);
  EXPECT_EQ(linkerAt("Ball").icon.name, "star1");
  EXPECT_TRUE(game_.engine().shown(first));
  EXPECT_EQ(game_.at("Ball")->position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(TemplateCopies, ACopyTakesTheTemplatesCurrentValuesAndACopyOfACopyIsSelfContained) {
  linkerAt("Templates/Ball").amount = 7.0f;
  const ObjectRef first = copyAt(templateRef_, {});
  const ObjectRef grandchild = copyAt(first, {});

  EXPECT_FLOAT_EQ(linkerAt("Ball").amount, 7.0f);
  ASSERT_EQ(pathOf(grandchild), "Ball#2");
  expectSelfContained("Ball#2");
}

TEST_F(TemplateCopies, TheCopysButtonRunsTheActionsOfItsOwnParts) {
  copyAt(templateRef_, {});
  GameObject& copy = *game_.at("Ball");

  ASSERT_TRUE(game_.engine().press(ObjectRef{copy.id()}));

  EXPECT_EQ(linkerAt("Ball/Core").pokes, 1);
  EXPECT_EQ(linkerAt("Floor").pokes, 1);
  EXPECT_EQ(linkerAt("Templates/Ball/Core").pokes, 0);
  // The template itself sits under a hidden parent, so its button cannot be pressed.
  EXPECT_FALSE(game_.engine().press(templateRef_));
}

TEST_F(TemplateCopies, ACopyOfAGoneTemplateIsEmpty) {
  game_.engine().destroy(templateRef_);
  const std::size_t objects = game_.world().objectCount();

  EXPECT_TRUE(copyAt(templateRef_, {}).empty());
  EXPECT_EQ(game_.world().objectCount(), objects);
}

}  // namespace
}  // namespace fb
