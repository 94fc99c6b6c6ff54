#pragma once

// The names of every generated asset, by kind. Scene files refer to assets by these names, and the
// scene loader refuses a name that is not listed here.

#include <span>
#include <string>
#include <string_view>

namespace fb {

enum class AssetKind { Mesh, Texture, Picture, Clip };

std::span<const std::string_view> assetNames(AssetKind kind);
bool assetExists(AssetKind kind, std::string_view name);
std::string_view assetKindName(AssetKind kind);

}  // namespace fb
