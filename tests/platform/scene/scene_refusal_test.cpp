/*
 * Checks that broken scenes and build lists are refused with a message giving the file, the place
 * in it and the reason, and that a refusal leaves the running game as it was. Most scene cases are
 * fixture files listed in a table and prepared through SceneLibrary, while the nesting cases are
 * built as text and go straight to SceneParser. The SceneRefusal fixture loads the build list
 * first, because a scene outside that list is not opened. The BuildList tests write their own
 * build.json into a temporary folder instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/test_engine.h"
#include "platform/scene/scene_library.h"
#include "platform/scene/scene_parser.h"
#include "scene_components.h"

namespace fb {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One row of the table below. For "SlashInName" the error must start with
// "scenes/SlashInName.json: /objects/0/name" and contain "cannot contain '/'" somewhere in it.
struct Refusal {
  const char* scene;
  const char*
      where;  // "<file>: <JSON path or line and column>"; the file is scenes/<scene>.json unless named
  const char* reason;
};

// Each fixture in data/scenes breaks one rule; the message must lead a designer to the spot.
const Refusal kRefusals[] = {
    {"BadJson", "scenes/BadJson.json: line 3, column 22", "not valid JSON"},
    {"NumberOverflow", "scenes/NumberOverflow.json: line 3", "not valid JSON (number overflow"},
    {"NotAnObject", "scenes/NotAnObject.json: /", "expected a JSON object"},
    {"NoObjects", "scenes/NoObjects.json: /objects", "a scene needs an array \"objects\""},
    {"UnknownKey", "scenes/UnknownKey.json: /objects/0/colour", "unknown key \"colour\""},
    {"SlashInName", "scenes/SlashInName.json: /objects/0/name", "cannot contain '/'"},
    {"UnknownComponent", "scenes/UnknownComponent.json: /objects/0/components/1/type",
     "unknown component \"Nope\""},
    {"UnknownField", "scenes/UnknownField.json: /objects/1/children/0/components/0/amout",
     "component Holder has no field \"amout\""},
    {"TextForNumber", "scenes/TextForNumber.json: /objects/0/components/0/amount", "expected a number"},
    {"FractionForWhole", "scenes/FractionForWhole.json: /objects/0/components/0/count",
     "expected a whole number"},
    {"WholeOutOfRange", "scenes/WholeOutOfRange.json: /objects/0/components/0/count",
     "expected a whole number"},
    {"FloatOutOfRange", "scenes/FloatOutOfRange.json: /objects/0/components/0/amount", "too large"},
    {"PositionOutOfRange", "scenes/PositionOutOfRange.json: /objects/0/position/1", "too large"},
    {"ShortVector", "scenes/ShortVector.json: /objects/0/components/0/spot",
     "expected an array of 3 numbers"},
    {"UnknownPicture", "scenes/UnknownPicture.json: /objects/0/components/0/icon",
     "no picture is named \"no_such_picture\""},
    {"DanglingReference", "scenes/DanglingReference.json: /objects/1/components/0/target",
     "the reference \"Panel/Missing\" names no object"},
    {"EmptyReference", "scenes/EmptyReference.json: /objects/0/components/0/target", "an empty reference"},
    {"AmbiguousReference", "scenes/AmbiguousReference.json: /objects/2/components/0/target",
     "the reference \"Twin\" is ambiguous: 2 objects there are named \"Twin\""},
    {"DanglingBinding", "scenes/DanglingBinding.json: /objects/0/ui/button/on_click/0/target",
     "the reference \"Nobody\" names no object"},
    {"BindingWithoutComponent", "scenes/BindingWithoutComponent.json: /objects/1/ui/button/on_click/0",
     "the object \"Floor\" has no component Holder"},
    {"BindingUnknownAction", "scenes/BindingUnknownAction.json: /objects/1/ui/button/on_click/0",
     "component Holder has no action \"Pong\""},
    {"MissingPrefab", "scenes/MissingPrefab.json: /objects/1/prefab", "no prefab named \"nosuch\""},
    {"PrefabEscape", "scenes/PrefabEscape.json: /objects/0/prefab",
     "expected the name of a file in assets/prefabs"},
    {"BrokenPrefab", "prefabs/broken.json (placed at scenes/BrokenPrefab.json: /objects/0): line 4",
     "not valid JSON"},
    {"SelfPlacingPrefab", "prefabs/loop.json (placed at ", "more than 8 deep"},
    {"OverrideMissingObject", "scenes/OverrideMissingObject.json: /objects/1/overrides/Nope",
     "the prefab has no object at \"Nope\""},
    {"OverrideUnknownField",
     "prefabs/panel.json (placed at scenes/OverrideUnknownField.json: /objects/1): "
     "/children/0/components/0/bogus",
     "component Holder has no field \"bogus\""},
};

class SceneRefusal : public ::testing::Test {
 protected:
  // Declared before library_, which is constructed from it.
  const ComponentRegistry registry_ = test_support::sceneRegistry();
  SceneLibrary library_{registry_, FRISBEE_TEST_DATA};

  void SetUp() override {
    registerGameArt();
    // Without a loaded list, prepare would refuse the scenes for not being in it, and the tests
    // would see the wrong error.
    ASSERT_EQ(library_.loadBuildList(), "");
  }
};

TEST_F(SceneRefusal, EveryBrokenFileIsRefusedWithItsFilePathAndReason) {
  for (const auto& refusal : kRefusals) {
    SCOPED_TRACE(refusal.scene);
    const SceneParseResult result = library_.prepare(refusal.scene);
    EXPECT_EQ(result.scene, nullptr);
    // Matching the start pins the first problem reported to the expected spot. The reason may
    // stand anywhere after it, so a row holds only the part of the wording that matters.
    EXPECT_THAT(result.error, StartsWith(refusal.where));
    EXPECT_THAT(result.error, HasSubstr(refusal.reason));
  }
}

// The table row for this scene stops at "placed at ", because the prefab that goes too deep was
// placed by another copy of itself. This test checks that the chain of placements still leads back
// to the scene object that began it.
TEST_F(SceneRefusal, SelfPlacingPrefabNamesTheSceneThatPlacedIt) {
  const SceneParseResult result = library_.prepare("SelfPlacingPrefab");
  EXPECT_THAT(result.error, HasSubstr("placed at scenes/SelfPlacingPrefab.json: /objects/0)"));
}

TEST_F(SceneRefusal, CheckAllReportsEachRefusedSceneOnceInBuildOrder) {
  std::vector<std::string> expected;
  for (const auto& name : library_.buildList()) {
    // The expected list comes from preparing each scene in turn, so checkAll must give the same
    // texts in the same order. A scene that loads adds nothing.
    if (auto result = library_.prepare(name); !result.scene) {
      expected.push_back(result.error);
    }
  }

  const std::vector<std::string> problems = library_.checkAll();

  // Every scene of the build but Good is broken; NoFile has no file at all.
  EXPECT_EQ(problems, expected);
  // With one good scene in the list, the count also shows that no scene is skipped or reported
  // twice.
  ASSERT_EQ(problems.size(), library_.buildList().size() - 1);
  EXPECT_THAT(problems.back(), HasSubstr("scenes/NoFile.json: the scene file cannot be read"));
}

TEST_F(SceneRefusal, ASceneOutsideTheBuildListIsNotOpened) {
  EXPECT_EQ(library_.prepare("Elsewhere").error, "no scene named \"Elsewhere\" is in the build list");
}

// Nesting is refused at a fixed depth before it can exhaust the stack; JSON nested far deeper
// than that (in a comment, which nothing reads) must not bring the loader down either.
TEST_F(SceneRefusal, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  SceneParser parser(registry_, std::filesystem::path(FRISBEE_TEST_DATA) / "prefabs");
  std::string nested = R"({"name": "Level0"})";
  std::string expectedPath = "/objects/0";
  // Wraps from the inside out: Level0 ends up innermost and Level60 is the scene's only root
  // object, which makes 61 objects in one chain.
  for (int level = 1; level <= 60; ++level) {
    nested = R"({"name": "Level)" + std::to_string(level) + R"(", "children": [)" + nested + "]}";
  }
  // The root object is level 1 and each "/children/0" goes one level down. The loop adds 48 of
  // them, so the path names the object at level 49, the first one past the limit.
  for (int level = 1; level < 49; ++level) {
    expectedPath += "/children/0";
  }
  const SceneParseResult tooDeep =
      parser.parseText(R"({"objects": [)" + nested + "]}", "scenes/Deep.json", "Deep");
  // Compared whole, so the levels below the first refused one must not add problems of their own.
  EXPECT_EQ(tooDeep.error,
            "scenes/Deep.json: " + expectedPath + ": objects are nested deeper than 48 levels");

  // The brackets are balanced, so this is valid JSON 100000 arrays deep. An empty "objects" array
  // is accepted as a scene, which leaves the depth of the comment as the only thing that could
  // fail.
  const std::string deepComment =
      R"({"comment": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "objects": []})";
  const SceneParseResult comment = parser.parseText(deepComment, "scenes/Comment.json", "Comment");
  EXPECT_NE(comment.scene, nullptr) << comment.error;
}

// The engine logs a refused scene and goes on with the one it has, untouched.
TEST_F(SceneRefusal, TheEngineStaysInItsSceneWhenTheNextOneIsRefused) {
  test_support::TestEngine game(registry_, FRISBEE_TEST_DATA);
  ASSERT_EQ(game.engine().openSceneNow("Good"), "");
  game.frames(1);
  const std::size_t objects = game.world().objectCount();
  // The library prepares the same file separately, which gives the exact text that the engine must
  // log and return below.
  const std::string problem = library_.prepare("UnknownField").error;

  game.engine().loadScene("UnknownField");
  // loadScene only asks for the change, so frames must run before the refusal can show. The second
  // one also runs the kept scene after the request.
  game.frames(2);

  EXPECT_EQ(game.engine().sceneName(), "Good");
  EXPECT_EQ(game.engine().buildIndex(), 0);
  EXPECT_EQ(game.world().objectCount(), objects);
  EXPECT_NE(game.at("Left/Caption"), nullptr);
  // A vector of one line proves that the refusal is logged once and not again in each later frame.
  EXPECT_EQ(game.linesStartingWith("scene \"UnknownField\" was not opened"),
            std::vector<std::string>{"scene \"UnknownField\" was not opened: " + problem});
  // Opening at once returns the problem to the caller, and the old scene must survive this way as
  // well.
  EXPECT_EQ(game.engine().openSceneNow("UnknownField"), problem);
  EXPECT_EQ(game.engine().sceneName(), "Good");
}

// A folder of one build.json, removed afterwards.
class BuildFolder {
 public:
  explicit BuildFolder(const char* contents) {
    std::string pattern = "/tmp/frisbee_build_XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // string then holds the real folder name.
    if (mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
    // Null leaves the folder empty, which is the case of a list that cannot be read.
    if (contents) {
      std::ofstream(path_ / "build.json") << contents;
    }
  }
  ~BuildFolder() {
    std::error_code ignored;
    // This overload reports failure through the error code, so a failed removal does not throw out
    // of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, possibly while the other object still uses
  // it.
  BuildFolder(const BuildFolder&) = delete;
  BuildFolder& operator=(const BuildFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(BuildList, ABrokenListIsRefusedWithItsPathAndReason) {
  struct Case {
    const char* contents;  // null: no file
    const char* where;
    const char* reason;
  };
  // Places count from zero: in the last case the second "Menu" is the third entry, so the message
  // points at /scenes/2.
  const Case cases[] = {
      {nullptr, "build.json", "cannot be read"},
      {R"({"scenes": ["Menu",)", "build.json", "parse error"},
      {R"({"scenes": "Menu"})", "build.json: /scenes", "expected an array of scene names"},
      {R"({"scenes": ["Menu", 7]})", "build.json: /scenes/1", "expected a scene name"},
      {R"({"scenes": ["Menu", "Lv1", "Menu"]})", "build.json: /scenes/2", "\"Menu\" is listed twice"},
  };
  const ComponentRegistry registry = test_support::sceneRegistry();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents ? c.contents : "no file");
    BuildFolder folder(c.contents);
    SceneLibrary library(registry, folder.path());

    const std::string problem = library.loadBuildList();

    EXPECT_THAT(problem, HasSubstr(c.where));
    EXPECT_THAT(problem, HasSubstr(c.reason));
    // One bad entry empties the whole list, so even the well-formed names beside it are not kept.
    EXPECT_TRUE(library.buildList().empty());
  }
}

// Every problem of the list is reported, and the scenes it names well are still checked.
TEST(BuildList, EveryProblemOfTheListIsReportedAndItsScenesStillChecked) {
  const ComponentRegistry registry = test_support::sceneRegistry();
  // Entry 0 is well formed, 1 is not a text, 2 repeats entry 0 and 3 is empty.
  BuildFolder folder(R"({"scenes": ["Gone", 7, "Gone", ""]})");
  SceneLibrary library(registry, folder.path());

  const std::string problem = library.loadBuildList();
  const std::vector<std::string> problems = library.checkAll();

  EXPECT_THAT(problem, HasSubstr("build.json: /scenes/1: expected a scene name"));
  EXPECT_THAT(problem, HasSubstr("build.json: /scenes/2: \"Gone\" is listed twice"));
  EXPECT_THAT(problem, HasSubstr("build.json: /scenes/3: expected a scene name"));
  // Three problems of the list come first, in entry order, then one for the missing file of
  // "Gone", which is checked once although it is listed twice.
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_THAT(problems[0], HasSubstr("/scenes/1"));
  EXPECT_THAT(problems[2], HasSubstr("/scenes/3"));
  EXPECT_THAT(problems[3], HasSubstr("Gone.json: the scene file cannot be read"));
  EXPECT_TRUE(library.buildList().empty());
}

}  // namespace
}  // namespace fb
