// The level design of every shooting level, judged by the balancing run's players on the real
// scene files: a player who never touches the screen breaks almost nothing, a quick one breaks
// everything well before the end, the throws keep coming, nothing missed comes to rest out of
// reach, and a level with a special launcher throws its golden frisbee.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/demo.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

std::vector<std::string> shootingLevels() {
  std::vector<std::string> levels;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(FRISBEE_ASSET_DIR) / "scenes")) {
    const std::string stem = entry.path().stem().string();
    const bool numbered = stem.size() > 2 && stem.starts_with("Lv") &&
                          stem.find_first_not_of("0123456789", 2) == std::string::npos;
    if (entry.path().extension() == ".json" && numbered) {
      levels.push_back(stem);
    }
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

constexpr float kIdle = 0.0f;
constexpr float kQuick = 20.0f;  // finger pixels a frame

class LevelDesign : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { test_support::resetClassWideState(); }
  LevelReport play(float fingerSpeed) { return playFreshLevel(GetParam(), fingerSpeed, 1, 60).report; }
};

TEST_P(LevelDesign, APlayerWhoDoesNothingBreaksAlmostNothingAndEverythingMissedStaysInReach) {
  const LevelReport idle = play(kIdle);
  ASSERT_GT(idle.launched, 0);
  EXPECT_LE(idle.hitShare(), 0.05) << idle.hit << " of " << idle.launched << " hit";
  EXPECT_EQ(idle.outOfReach, 0) << "of " << idle.launched << " frisbees";
  EXPECT_LE(idle.longestLull, 4.0);
  if (idle.specialLauncher) {
    EXPECT_GE(idle.golden, 1) << "the special launcher never threw";
  }
}

TEST_P(LevelDesign, AQuickPlayerBreaksEveryFrisbeeWellBeforeTheEnd) {
  const LevelReport quick = play(kQuick);
  ASSERT_TRUE(quick.allHit()) << quick.hit << " of " << quick.frisbees << " hit";
  EXPECT_GE(quick.secondsLeft, 5.0);
  EXPECT_LE(quick.longestLull, 4.0);
}

INSTANTIATE_TEST_SUITE_P(EveryShootingLevel, LevelDesign, testing::ValuesIn(shootingLevels()),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

TEST(LevelDesignFiles, EveryShootingLevelOfTheBuildHasItsSceneFile) {
  EXPECT_EQ(shootingLevels().size(), 20u);
}

// A designer tries changed scenes with --assets; judging the game's own instead would mislead.
TEST(LevelDesignFiles, TheRunPlaysTheScenesOfTheFolderItIsGiven) {
  DemoOptions options;
  options.assetDir = std::filesystem::temp_directory_path() / "frisbee-no-such-assets";
  const LevelPlay play = playFreshLevel("Lv1", kQuick, options);
  EXPECT_TRUE(play.outcome.rating.starts_with("not opened")) << play.outcome.rating;
  EXPECT_EQ(play.report.launched, 0);
}

}  // namespace
}  // namespace fb
