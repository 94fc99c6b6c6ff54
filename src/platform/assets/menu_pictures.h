#pragma once

// The menu screens' own pictures: backdrop, level tiles, counters' icons, badges, roulette
// prizes and the payout burst. Names start with "menu_".

#include <optional>
#include <string_view>

#include "platform/assets/image.h"

namespace fb {

class TextRasterizer;

// Null when `name` has no menu recipe. `text` draws the lettering of badges and prizes; without
// it they show their shapes only.
std::optional<Image> makeMenuPicture(std::string_view name, TextRasterizer* text);

}  // namespace fb
