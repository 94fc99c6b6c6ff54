/*
 * Holds the game's own scene files against its build list, from both sides: one test checks the
 * scenes the list names, the other walks the scene folder and looks each file up in the list. Both
 * register the art and the game's components before loading anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "art/game_art.h"
#include "platform/core/component_registry.h"
#include "platform/scene/scene_library.h"
#include "platform/scene/scene_parser.h"

namespace fb {
namespace {

const std::filesystem::path kAssets = FRISBEE_ASSET_DIR;

TEST(RealScenes, EverySceneOfTheBuildPassesTheCheck) {
  registerGameArt();
  ComponentRegistry registry;
  registerGameComponents(registry);
  SceneLibrary library(registry, kAssets);
  ASSERT_EQ(library.loadBuildList(), "");
  ASSERT_FALSE(library.buildList().empty());

  // Compared with an empty list, not just tested for emptiness, so a failure prints the
  // complaints.
  EXPECT_EQ(library.checkAll(), std::vector<std::string>{});
}

// A scene file left out of the build list would escape the check above.
TEST(RealScenes, EverySceneFileIsSoundAndInTheBuild) {
  registerGameArt();
  ComponentRegistry registry;
  registerGameComponents(registry);
  SceneLibrary library(registry, kAssets);
  ASSERT_EQ(library.loadBuildList(), "");
  SceneParser parser(registry, kAssets / "prefabs");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets / "scenes")) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    ++files;
    EXPECT_GE(library.buildIndexOf(name), 0);
    const SceneParseResult result = parser.parseFile(entry.path(), name);
    EXPECT_NE(result.scene, nullptr) << result.error;
  }
  // Each file was found in the list above, so equal counts also rule out a listed scene that has
  // no file.
  EXPECT_EQ(files, static_cast<int>(library.buildList().size()));
}

}  // namespace
}  // namespace fb
