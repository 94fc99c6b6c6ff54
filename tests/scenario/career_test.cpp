// The career autopilot over the real scenes: it starts at the first scene, plays levels in
// order, spins the roulette it earns, buys the first gun it can afford and picks it, visits a
// clearing level through the select screen, closes the full-screen advert and watches a video.

#include "app/career.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

TEST(Career, FiveLevelsFromTheFirstSceneBuyAndPickTheSecondGunBesideTheClearingLevelsAndAdverts) {
  test_support::resetClassWideState();
  CareerOptions options;
  options.levels = 5;
  options.economyTable = true;
  std::ostringstream out;
  EXPECT_EQ(runCareer(options, out), 0) << out.str();
  const std::string text = out.str();
  for (const char* line :
       {"\nLv1 ", "\nLv2 ", "\nLv3 ", "\nLv4 ", "\nLv5 ", "roulette: +", "purchase: gun 2 for 2000 coins",
        "gun choice: gun 2", "career: final balance", "economy after 5 levels",
        "\nLevel   viruses cleared 15/15", "advert: a full-screen house advert in \"Loading\", closed",
        "video: watched, reward +100 coins", "\nLevel2  viruses cleared", "clearing levels: 2 played",
        "rewarded videos: 1 watched, paid 100 coins", "full-screen adverts: 1 shown and closed"}) {
    EXPECT_NE(text.find(line), std::string::npos) << "missing \"" << line << "\" in\n" << text;
  }
  // Lv4 and its roulette bring the balance past the price.
  EXPECT_LT(text.find("\nLv4 "), text.find("purchase: gun 2")) << "the gun is bought once it is affordable";
  EXPECT_LT(text.find("purchase: gun 2"), text.find("\nLv5 "));
  EXPECT_LT(text.find("\nLv2 "), text.find("\nLevel ")) << "a clearing level after every second level";
  EXPECT_LT(text.find("\nLevel "), text.find("\nLv3 "));
  EXPECT_LT(text.find("advert: a full-screen"), text.find("\nLv4 ")) << "after three cleared levels";
}

}  // namespace
}  // namespace fb
