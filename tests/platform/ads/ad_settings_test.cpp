// Advert settings: defaults, the data folder's file and environment variables, and values that
// do not fit.

#include "platform/ads/ad_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/log/debug_log.h"

namespace fb {
namespace {

// Gives each test an empty data folder, a log and a made-up environment, and reads the settings
// from these three. A test writes the file or fills the environment first and then calls read(),
// which starts afresh each time. What could not be used shows up as lines in the log. The real
// process environment is not consulted by the lookup passed in, so a developer's own variables
// cannot change a result.
class AdSettingsTest : public ::testing::Test {
 protected:
  AdSettingsTest() {
    // A folder per test: ctest runs the tests side by side, and a shared one let a test read
    // another's file.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("frisbee-ad-settings-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, since its destructor would not have removed
    // the folder.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~AdSettingsTest() override { std::filesystem::remove_all(dir_); }

  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // read() opens the file.
  void file(const std::string& text) { std::ofstream(dir_ / "adverts.json") << text; }
  AdSettings read() {
    // Stands in for getenv: null for an unset name, otherwise a pointer into the map, good only
    // while that entry is unchanged.
    return readAdSettings(dir_, log_, [this](const char* name) -> const char* {
      auto it = environment_.find(name);
      return it == environment_.end() ? nullptr : it->second.c_str();
    });
  }

  std::filesystem::path dir_;
  DebugLog log_;
  std::map<std::string, std::string> environment_;
};

TEST_F(AdSettingsTest, DefaultsWithoutFileOrEnvironment) {
  const AdSettings settings = read();
  EXPECT_EQ(settings.adUnits.banner, "house-banner");
  EXPECT_EQ(settings.adUnits.interstitial, "house-interstitial");
  EXPECT_EQ(settings.adUnits.rewardedVideo, "house-rewarded-video");
  EXPECT_TRUE(settings.houseAnswer.fill);
  EXPECT_DOUBLE_EQ(settings.houseAnswer.latency, 0.5);
  EXPECT_DOUBLE_EQ(settings.rewardedVideoSeconds, 5.0);
  // A missing file is a normal case and is not reported.
  EXPECT_TRUE(log_.allLines().empty());
}

TEST_F(AdSettingsTest, TheFileOverridesTheDefaultsAndTheEnvironmentOverridesTheFile) {
  file(R"({"banner_ad_unit": "file-banner", "interstitial_ad_unit": "file-full",
           "house_ads_fill": false, "house_ads_latency": 2, "house_ads_message": "closed"})");
  // Latency is set in both places, 2 in the file and 0.25 here, and 0.25 wins; the fill and
  // message are set only in the file and stay as it has them.
  environment_ = {{"FRISBEE_INTERSTITIAL_AD_UNIT", "env-full"},
                  {"FRISBEE_REWARDED_VIDEO_AD_UNIT", "12345"},
                  {"FRISBEE_HOUSE_ADS_LATENCY", "0.25"},
                  {"FRISBEE_REWARDED_VIDEO_SECONDS", "3"}};
  const AdSettings settings = read();
  EXPECT_EQ(settings.adUnits.banner, "file-banner");
  EXPECT_EQ(settings.adUnits.interstitial, "env-full");
  EXPECT_EQ(settings.adUnits.rewardedVideo, "12345");  // a text, even when it looks like a number
  EXPECT_FALSE(settings.houseAnswer.fill);
  EXPECT_DOUBLE_EQ(settings.houseAnswer.latency, 0.25);
  EXPECT_EQ(settings.houseAnswer.message, "closed");
  EXPECT_DOUBLE_EQ(settings.rewardedVideoSeconds, 3.0);
  EXPECT_TRUE(log_.allLines().empty());
}

TEST_F(AdSettingsTest, ValuesThatDoNotFitAreReportedAndTheOthersKept) {
  file(R"({"banner_ad_unit": "", "house_ads_latency": -1, "rewarded_video_seconds": 9999, "colour": "red",
           "interstitial_ad_unit": "ok-unit"})");
  environment_ = {{"FRISBEE_HOUSE_ADS_FILL", "maybe"}, {"FRISBEE_REWARDED_VIDEO_AD_UNIT", "bad\tunit"}};
  const AdSettings settings = read();
  EXPECT_EQ(settings.adUnits.banner, "house-banner");
  EXPECT_EQ(settings.adUnits.interstitial, "ok-unit");
  EXPECT_EQ(settings.adUnits.rewardedVideo, "house-rewarded-video");
  EXPECT_DOUBLE_EQ(settings.houseAnswer.latency, 0.5);
  EXPECT_TRUE(settings.houseAnswer.fill);
  EXPECT_DOUBLE_EQ(settings.rewardedVideoSeconds, 5.0);
  // One line each for the empty banner unit, the negative latency, the overlong video, the unknown
  // "colour", the "maybe" and the unit with a tab. The good interstitial unit beside them is still
  // taken.
  EXPECT_EQ(log_.allLines().size(), 6u);
}

TEST_F(AdSettingsTest, AFileThatIsNotJsonKeepsTheDefaults) {
  file("{ not json");
  EXPECT_EQ(read().adUnits.banner, "house-banner");
  // Must hold before the line is indexed below.
  ASSERT_EQ(log_.allLines().size(), 1u);
  EXPECT_NE(log_.allLines()[0].find("not a JSON object"), std::string::npos);
}

}  // namespace
}  // namespace fb
