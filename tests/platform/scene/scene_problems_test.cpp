// A broken scene is refused with every problem it has, each with its file, JSON path and reason;
// scenes that would grow without bound are refused before they are built.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/scene/scene_parser.h"
#include "scene_components.h"

namespace fb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class SceneProblems : public ::testing::Test {
 protected:
  SceneParseResult parse(const std::string& text) const {
    SceneParser parser(registry_, [this](const std::string& name) -> std::optional<std::string> {
      auto found = prefabs_.find(name);
      return found == prefabs_.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    return parser.parseText(text, "scenes/Test.json", "Test");
  }

  const ComponentRegistry registry_ = test_support::sceneRegistry();
  std::map<std::string, std::string> prefabs_;
};

TEST_F(SceneProblems, EveryProblemOfTheFileIsReportedInFileOrder) {
  prefabs_["panel"] = R"({"name": "Panel", "colour": 1, "children": [{"name": "A/B"}]})";
  const SceneParseResult result = parse(R"({"objects": [
    {"name": "One", "position": [0, "up", 0], "tag": 5, "components": [{"type": "Holder", "amount": "x", "count": 1.5}]},
    {"name": "", "rigidbody": {}},
    {"prefab": "panel"},
    {"name": "Two", "components": [{"type": "Nope"}, {"type": "Holder", "target": "Nobody"}]}
  ]})");

  EXPECT_EQ(result.scene, nullptr);
  EXPECT_THAT(
      result.problems,
      ElementsAre(
          StartsWith("scenes/Test.json: /objects/0/tag: expected a text"),
          StartsWith("scenes/Test.json: /objects/0/position/1: expected a number"),
          StartsWith("scenes/Test.json: /objects/0/components/0/amount: expected a number"),
          StartsWith("scenes/Test.json: /objects/0/components/0/count: expected a whole number"),
          StartsWith("scenes/Test.json: /objects/1/name: every object needs a non-empty name"),
          StartsWith("scenes/Test.json: /objects/1/rigidbody: a rigid body needs a collider"),
          StartsWith("prefabs/panel.json (placed at scenes/Test.json: /objects/2): /colour: unknown key"),
          StartsWith("prefabs/panel.json (placed at scenes/Test.json: /objects/2): /children/0/name: "
                     "an object name cannot contain '/'"),
          StartsWith("scenes/Test.json: /objects/3/components/0/type: unknown component \"Nope\""),
          StartsWith("scenes/Test.json: /objects/3/components/1/target: the reference \"Nobody\"")));
  EXPECT_THAT(result.error, StartsWith(result.problems.front()));
  EXPECT_THAT(result.error, HasSubstr("(and 9 more problems)"));
}

// A template that holds the object copying it: each copy copies its copier again.
TEST_F(SceneProblems, ATemplateThatHoldsItsCopierIsRefused) {
  struct Case {
    const char* copies;
    bool refused;
  };
  const Case cases[] = {
      {"Launcher/Gun", true},        // its own object
      {"Launcher", true},            // an ancestor
      {"/Launcher", true},           // the same, from the scene root
      {"Templates/Frisbee", false},  // elsewhere
      {"Launcher/Gun/Ammo", false},  // inside it: copying that does not copy the copier
      {"Launcher/Gunner", false},    // a name that only starts like it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.copies);
    const SceneParseResult result = parse(std::string(R"({"objects": [
      {"name": "Templates", "active": false, "children": [{"name": "Frisbee"}]},
      {"name": "Launcher", "children": [
        {"name": "Gun", "children": [{"name": "Ammo"}], "components": [{"type": "Holder", "copies": ")") +
                                          c.copies + R"("}]},
        {"name": "Gunner"}]}]})");
    if (c.refused) {
      ASSERT_EQ(result.problems.size(), 1u);
      EXPECT_THAT(result.error, StartsWith("scenes/Test.json: /objects/1/children/0/components/0/copies: "));
      EXPECT_THAT(result.error, HasSubstr("holds this object (\"Launcher/Gun\")"));
    } else {
      EXPECT_NE(result.scene, nullptr) << result.error;
    }
  }
}

// Eight small prefabs that each place ten copies of the next would make a hundred million
// objects; the parse stops at the cap instead.
TEST_F(SceneProblems, PrefabsThatMultiplyAreStoppedAtTheCap) {
  for (int level = 0; level < 8; ++level) {
    std::string children;
    for (int copy = 0; copy < 10; ++copy) {
      children += std::string(copy ? ", " : "") + R"({"prefab": "p)" + std::to_string(level + 1) + R"("})";
    }
    prefabs_["p" + std::to_string(level)] =
        R"({"name": "P)" + std::to_string(level) + R"(", "children": [)" + (level < 7 ? children : "") + "]}";
  }
  const SceneParseResult result = parse(R"({"objects": [{"prefab": "p0"}]})");

  EXPECT_EQ(result.scene, nullptr);
  EXPECT_THAT(result.error, HasSubstr("the scene makes more than 20000 objects"));
}

}  // namespace
}  // namespace fb
