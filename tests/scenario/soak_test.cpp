// The soak at its CI size: the career autopilot over the real scenes for 40 minutes of game time
// (the warm-up takes every shooting level once, some 10 to 22 minutes), resident memory and the
// engine's counts watched. By hand, an hour: frisbee --headless --soak 3600. And the soak finds a leak
// planted on purpose, of objects kept across scenes and of memory.

#include "app/soak.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "app/game_session.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

constexpr double kCiGameSeconds = 2400.0;

SoakOptions ciSoak() {
  SoakOptions options;
  options.gameSeconds = kCiGameSeconds;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  options.judgeMemory = false;  // freed memory waits in the sanitizer's quarantine
#endif
  return options;
}

// Calls `plant` once at every visit of the loading scene, in its first frame.
std::function<void(GameSession&)> atEveryLoading(std::function<void(GameSession&)> plant) {
  auto inLoading = std::make_shared<bool>(false);
  return [plant = std::move(plant), inLoading](GameSession& game) {
    const bool loading = game.engine().sceneName() == "Loading";
    if (loading && !*inLoading) {
      plant(game);
    }
    *inLoading = loading;
  };
}

TEST(Soak, FortyMinutesOfCareerHoldMemoryAndCounts) {
  test_support::resetClassWideState();
  std::ostringstream out;
  const int status = runSoak(ciSoak(), out);
  EXPECT_EQ(status, 0) << out.str();
  EXPECT_NE(out.str().find("soak: held"), std::string::npos) << out.str();
  RecordProperty("report", out.str());
}

TEST(Soak, AnObjectKeptAcrossScenesAtEveryLoadingIsFound) {
  test_support::resetClassWideState();
  SoakOptions options = ciSoak();
  options.afterFrame = atEveryLoading([](GameSession& game) {
    GameObject& leaked = game.engine().world().create("Leaked");
    game.engine().keepAcrossScenes(ObjectRef{leaked.id()});
  });
  std::ostringstream progress;
  const SoakResult result = soak(options, progress);
  EXPECT_NE(result.problem.find("the loading scene held"), std::string::npos) << result.problem;
  EXPECT_GT(result.loading.last.objects, result.loading.warm.objects);
}

TEST(Soak, MemoryHeldOnToAtEveryLoadingIsFound) {
  if (!ciSoak().judgeMemory) {
    GTEST_SKIP() << "a sanitizer's quarantine hides growth";
  }
  test_support::resetClassWideState();
  SoakOptions options = ciSoak();
  auto held = std::make_shared<std::vector<std::vector<char>>>();
  options.afterFrame = atEveryLoading([held](GameSession&) {
    held->emplace_back(256 * 1024, '\1');  // a quarter of a megabyte, touched
  });
  std::ostringstream progress;
  const SoakResult result = soak(options, progress);
  EXPECT_NE(result.problem.find("resident memory grew"), std::string::npos) << result.problem;
}

}  // namespace
}  // namespace fb
