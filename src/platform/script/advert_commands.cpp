/*
 * Checks the arguments of the script commands for the network and the adverts, then passes the
 * values on. The net handler writes its answer straight into the device, while the ads and ad
 * handlers go through the engine's advert platform. Bad arguments come back as a finished error
 * reply, not as a thrown ScriptError. ScriptRunner registers the three handlers and puts
 * advertState into its state reply.
 */
#include "platform/script/advert_commands.h"

#include <map>
#include <string>

#include "platform/ads/ad_platform.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/script/script_runner.h"

namespace fb {
namespace {

using nlohmann::json;

// The error texts below spell out 3600 and 1000 by hand, so a new limit needs a new text too.
constexpr double kLongestLatency = 3600.0;
constexpr std::size_t kLongestMessage = 1000;

json failure(std::string message) {
  return {{"ok", false}, {"error", std::move(message)}};
}

json success() {
  return {{"ok", true}};
}

}  // namespace

json netCommand(const json& command, ScriptContext& context) {
  static const std::map<std::string, Reachability> answers{
      {"none", Reachability::None}, {"carrier", Reachability::Carrier}, {"lan", Reachability::Lan}};
  if (!command.contains("reachability") || !command["reachability"].is_string()) {
    return failure("argument \"reachability\" must be \"none\", \"carrier\" or \"lan\"");
  }
  auto it = answers.find(command["reachability"].get<std::string>());
  if (it == answers.end()) {
    return failure("argument \"reachability\" must be \"none\", \"carrier\" or \"lan\"");
  }
  context.device.answer = it->second;
  return success();
}

json adsCommand(const json& command, ScriptContext& context) {
  if (!command.contains("fill") || !command["fill"].is_boolean()) {
    return failure("argument \"fill\" must be true or false");
  }
  if (!command.contains("latency") || !command["latency"].is_number() ||
      command["latency"].get<double>() < 0.0 || command["latency"].get<double>() > kLongestLatency) {
    return failure("argument \"latency\" must be a number of seconds from 0 to 3600");
  }
  // Built locally and handed over after the last check, so a bad message leaves the earlier answer
  // in force.
  HouseAdAnswer answer;
  answer.fill = command["fill"].get<bool>();
  answer.latency = command["latency"].get<double>();
  if (command.contains("message")) {
    if (!command["message"].is_string() || command["message"].get<std::string>().size() > kLongestMessage) {
      return failure("argument \"message\" must be a text of at most 1000 characters");
    }
    answer.message = command["message"].get<std::string>();
  }
  context.engine.ads().setHouseAnswer(std::move(answer));
  return success();
}

json adCommand(const json& command, ScriptContext& context) {
  if (!command.contains("action") || !command["action"].is_string()) {
    return failure("argument \"action\" must be \"watch\", \"skip\" or \"close\"");
  }
  // Only the type is checked here; act judges the action's name and returns an empty text on
  // success, otherwise the reason, which becomes the reply's error.
  if (auto problem = context.engine.ads().act(command["action"].get<std::string>()); !problem.empty()) {
    return failure(problem);
  }
  return success();
}

json advertState(const AdPlatform& ads) {
  const AdScreenState state = ads.state();
  return {{"banner_visible", state.bannerVisible},
          {"banner_loaded", state.bannerLoaded},
          {"showing", state.showing ? json(state.showing) : json(nullptr)}};
}

}  // namespace fb
