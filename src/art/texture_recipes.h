#pragma once

// Textures for 3D surfaces, by their asset names (asset_names.cpp). Opaque, tiling where they are
// meant to repeat (floor, wall, wood, metal, launcher, guns); the frisbee textures map polar.

#include <optional>
#include <string_view>

#include "platform/assets/image.h"

namespace fb {

// Null when `name` has no recipe.
std::optional<Image> makeTexture(std::string_view name);

}  // namespace fb
