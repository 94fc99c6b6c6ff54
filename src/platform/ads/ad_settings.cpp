/*
 * Builds the settings in layers: the defaults in AdSettings, then the file, then the environment,
 * each written over the last. Both sources go through the one table from settings(), whose take
 * functions check a value and store it only if it fits. A refused value therefore leaves the
 * earlier layer in place, and its reason goes to the log without stopping the rest.
 */
#include "platform/ads/ad_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/log/debug_log.h"

namespace fb {
namespace {

using nlohmann::json;

// Compared with std::string::size(), so it bounds bytes; the house message shares it.
constexpr std::size_t kLongestAdUnit = 200;
constexpr double kLongestLatency = 600.0;
constexpr double kShortestVideo = 1.0;
constexpr double kLongestVideo = 120.0;

// One setting: its file key, its environment variable, and how a text or JSON value is taken
// (the reason it does not fit, or empty once stored).
struct Setting {
  const char* key;
  const char* variable;
  bool text;  // an environment value is taken as it is, never as a number
  std::function<std::string(const json& value, AdSettings& into)> take;
};

// Stores nothing until every check has passed, so a refused text leaves the earlier identifier
// whole.
std::string takeAdUnit(const json& value, std::string& into) {
  if (!value.is_string() || value.get<std::string>().empty() ||
      value.get<std::string>().size() > kLongestAdUnit) {
    return "expected a text of 1 to " + std::to_string(kLongestAdUnit) + " characters";
  }
  const std::string text = value.get<std::string>();
  // Read as unsigned because bytes of 0x80 and above would be negative in a signed char, and the
  // test below would refuse accented letters as control characters.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      return "control characters are not allowed";
    }
  }
  into = text;
  return "";
}

// Both bounds are allowed: with 0 to 600, 600 fits and 600.5 is refused. The message casts the
// bounds to int, so they should be whole numbers.
std::string takeSeconds(const json& value, double low, double high, double& into) {
  if (!value.is_number() || value.get<double>() < low || value.get<double>() > high) {
    return "expected a number of seconds from " + std::to_string(static_cast<int>(low)) + " to " +
           std::to_string(static_cast<int>(high));
  }
  into = value.get<double>();
  return "";
}

// Built on the first call and shared by the file reader, its unknown-key check and the environment
// pass, so a new row is picked up by all three.
const std::vector<Setting>& settings() {
  static const std::vector<Setting> table{
      {"banner_ad_unit", "FRISBEE_BANNER_AD_UNIT", true,
       [](const json& v, AdSettings& s) { return takeAdUnit(v, s.adUnits.banner); }},
      {"interstitial_ad_unit", "FRISBEE_INTERSTITIAL_AD_UNIT", true,
       [](const json& v, AdSettings& s) { return takeAdUnit(v, s.adUnits.interstitial); }},
      {"rewarded_video_ad_unit", "FRISBEE_REWARDED_VIDEO_AD_UNIT", true,
       [](const json& v, AdSettings& s) { return takeAdUnit(v, s.adUnits.rewardedVideo); }},
      {"house_ads_fill", "FRISBEE_HOUSE_ADS_FILL", false,
       [](const json& v, AdSettings& s) -> std::string {
         if (!v.is_boolean()) {
           return "expected true or false (1 or 0)";
         }
         s.houseAnswer.fill = v.get<bool>();
         return "";
       }},
      {"house_ads_latency", "FRISBEE_HOUSE_ADS_LATENCY", false,
       [](const json& v, AdSettings& s) {
         return takeSeconds(v, 0.0, kLongestLatency, s.houseAnswer.latency);
       }},
      {"house_ads_message", "FRISBEE_HOUSE_ADS_MESSAGE", true,
       [](const json& v, AdSettings& s) -> std::string {
         // Unlike an ad unit, the message may be empty.
         if (!v.is_string() || v.get<std::string>().size() > kLongestAdUnit) {
           return "expected a text of at most " + std::to_string(kLongestAdUnit) + " characters";
         }
         s.houseAnswer.message = v.get<std::string>();
         return "";
       }},
      {"rewarded_video_seconds", "FRISBEE_REWARDED_VIDEO_SECONDS", false,
       [](const json& v, AdSettings& s) {
         return takeSeconds(v, kShortestVideo, kLongestVideo, s.rewardedVideoSeconds);
       }},
  };
  return table;
}

// Environment values are texts; numbers and 0/1 flags are read as JSON, anything else as a text.
json environmentValue(std::string_view text) {
  if (text == "1" || text == "true") {
    return true;
  }
  if (text == "0" || text == "false") {
    return false;
  }
  // With exceptions off, text that is not JSON gives a discarded value, which is not a number. So
  // "2.5" becomes the number 2.5, while "soon" stays a text for the setting's own check to refuse.
  json parsed = json::parse(text, nullptr, false);
  return parsed.is_number() ? parsed : json(std::string(text));
}

void readFile(const std::filesystem::path& file, AdSettings& into, DebugLog& log) {
  std::ifstream in(file);
  if (!in) {
    return;  // no file: the defaults
  }
  // A malformed file gives a discarded value instead of throwing, and the object test below
  // catches it along with arrays and plain values.
  json document = json::parse(in, nullptr, false);
  if (!document.is_object()) {
    log.line("advert settings: " + file.string() + " is not a JSON object; the defaults are used");
    return;
  }
  for (const Setting& setting : settings()) {
    // Tested first because operator[] on a missing key would add a null entry to the document.
    if (document.contains(setting.key)) {
      if (auto problem = setting.take(document[setting.key], into); !problem.empty()) {
        log.line("advert settings: " + file.string() + ": \"" + setting.key + "\": " + problem);
      }
    }
  }
  // A second pass over the file's own keys, so a misspelt one is reported instead of being
  // silently ignored.
  for (const auto& [key, value] : document.items()) {
    bool known = false;
    for (const Setting& setting : settings()) {
      known = known || key == setting.key;
    }
    if (!known) {
      log.line("advert settings: " + file.string() + ": unknown key \"" + key + "\"");
    }
  }
}

}  // namespace

AdSettings readAdSettings(const std::optional<std::filesystem::path>& dataDir, DebugLog& log,
                          const EnvironmentLookup& environment) {
  AdSettings result;
  if (dataDir) {
    readFile(*dataDir / "adverts.json", result, log);
  }
  for (const Setting& setting : settings()) {
    // Calling an empty std::function would throw, so having no lookup means having no variables.
    const char* text = environment ? environment(setting.variable) : nullptr;
    // A variable set to an empty text counts as unset and cannot blank an earlier value.
    if (text && *text) {
      // Text settings skip the conversion, so an ad unit such as "12345" is not turned into a
      // number and refused.
      if (auto problem =
              setting.take(setting.text ? json(std::string(text)) : environmentValue(text), result);
          !problem.empty()) {
        log.line(std::string("advert settings: ") + setting.variable + ": " + problem);
      }
    }
  }
  return result;
}

}  // namespace fb
