#pragma once

// The clearing levels' own pictures and sounds, by their asset names (asset_names.cpp).

#include <optional>
#include <string_view>

#include "platform/assets/image.h"
#include "platform/assets/sound_clip.h"

namespace fb {

// Null when `name` has no clearing recipe.
std::optional<Image> makeClearingPicture(std::string_view name);
std::optional<SoundClip> makeClearingClip(std::string_view name);

}  // namespace fb
