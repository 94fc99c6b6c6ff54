#pragma once

#include <string>

#include "platform/assets/asset_names.h"

namespace fb {

// A designer-set generated asset, by name. Empty when unset.
template <AssetKind Kind>
struct AssetRef {
  static constexpr AssetKind kind = Kind;
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

using PictureRef = AssetRef<AssetKind::Picture>;
using TextureRef = AssetRef<AssetKind::Texture>;
using ClipRef = AssetRef<AssetKind::Clip>;

}  // namespace fb
