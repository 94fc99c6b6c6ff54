#pragma once

// UI pictures, by their asset names (asset_names.cpp). Transparent backgrounds, antialiased edges.

#include <optional>
#include <string_view>

#include "platform/assets/image.h"

namespace fb {

class TextRasterizer;

// Null when `name` has no recipe. `text` draws the logo's lettering; null or unavailable: the
// logo shows its emblem only.
std::optional<Image> makePicture(std::string_view name, TextRasterizer* text);

}  // namespace fb
