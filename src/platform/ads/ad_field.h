#pragma once

// A component field that refers to an advert object of the platform. The component fills it
// when it asks for an advert, so a scene may only leave it empty (null); the script mode's
// inspector shows the advert's unit and state. A copy of the component starts empty and asks
// for adverts of its own.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/ads/ad_handle.h"
#include "platform/core/field.h"

namespace fb {

const char* adStatusName(AdStatus status);

template <typename Owner>
FieldDesc adField(std::string name, std::function<const AdHandle*(const Owner&)> advert) {
  FieldDesc desc;
  desc.name = std::move(name);
  desc.kind = "advert";
  desc.check = [](const nlohmann::json& v) -> std::string {
    return v.is_null() ? "" : "the component sets this advert itself; a scene can only leave it null";
  };
  desc.referencePaths = [](const nlohmann::json&, std::vector<std::string>&) {};
  desc.assign = [](Component&, const nlohmann::json&, const RefResolver&) {};
  desc.read = [advert](const Component& c, const RefResolver&) -> nlohmann::json {
    const AdHandle* handle = advert(static_cast<const Owner&>(c));
    if (!handle) {
      return nullptr;
    }
    return {{"ad_unit", handle->slot().adUnitId}, {"status", adStatusName(handle->slot().status)}};
  };
  desc.copy = [](Component&, const Component&, const RefResolver&) {};
  return desc;
}

}  // namespace fb
