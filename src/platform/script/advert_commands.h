#pragma once

// The script commands that steer the network and the adverts. Each returns its whole reply:
// {"ok":true,...} or {"ok":false,"error":"..."}.
//
//   net  reachability: "none" | "carrier" | "lan"    the answer of every later reachability check
//   ads  fill (bool), latency (s), optional message  how the house adverts answer later loads
//   ad   action: "watch" | "skip" | "close"          the player's hand on the advert on screen

#include <nlohmann/json.hpp>

namespace fb {

class AdPlatform;
struct ScriptContext;

nlohmann::json netCommand(const nlohmann::json& command, ScriptContext& context);
nlohmann::json adsCommand(const nlohmann::json& command, ScriptContext& context);
nlohmann::json adCommand(const nlohmann::json& command, ScriptContext& context);

// The "ad" part of the `state` reply: banner_visible, banner_loaded, showing.
nlohmann::json advertState(const AdPlatform& ads);

}  // namespace fb
