// The career autopilot over the real scenes: it starts at the first scene, plays levels in
// order, spins the roulette it earns, buys the first gun it can afford and picks it.

#include "app/career.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

TEST(Career, FourLevelsFromTheFirstSceneBuyAndPickTheSecondGun) {
  test_support::resetClassWideState();
  CareerOptions options;
  options.levels = 4;
  options.economyTable = true;
  std::ostringstream out;
  EXPECT_EQ(runCareer(options, out), 0) << out.str();
  const std::string text = out.str();
  for (const char* line :
       {"\nLv1 ", "\nLv2 ", "\nLv3 ", "\nLv4 ", "roulette: +", "purchase: gun 2 for 2000 coins",
        "gun choice: gun 2", "career: final balance", "economy after 4 levels"}) {
    EXPECT_NE(text.find(line), std::string::npos) << "missing \"" << line << "\" in\n" << text;
  }
  EXPECT_LT(text.find("\nLv3 "), text.find("purchase: gun 2")) << "the gun is bought once it is affordable";
  EXPECT_LT(text.find("purchase: gun 2"), text.find("\nLv4 "));
}

}  // namespace
}  // namespace fb
