#pragma once

// The names the registered recipes make (asset_recipes.h), by kind.

#include <string_view>
#include <vector>

#include "platform/assets/asset_kind.h"

namespace fb {

bool assetExists(AssetKind kind, std::string_view name);
// In the order the recipe tables were registered.
std::vector<std::string_view> assetNames(AssetKind kind);

}  // namespace fb
