#pragma once

#include <string_view>

namespace fb {

enum class AssetKind { Mesh, Texture, Picture, Clip };

// The kind as messages about scene files name it.
constexpr std::string_view assetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Mesh:
      return "mesh";
    case AssetKind::Texture:
      return "texture";
    case AssetKind::Picture:
      return "picture";
    case AssetKind::Clip:
      return "sound clip";
  }
  return "asset";
}

}  // namespace fb
