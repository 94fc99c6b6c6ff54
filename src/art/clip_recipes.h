#pragma once

// Sound clips by their asset names (asset_names.cpp): 44.1 kHz, 16-bit. Effects are mono one-shots;
// the two music loops are stereo and loop seamlessly.

#include <optional>
#include <string_view>

#include "platform/assets/sound_clip.h"

namespace fb {

// Null when `name` has no recipe.
std::optional<SoundClip> makeClip(std::string_view name);

// The music loops alone, for makeClip: "music_menu" and "music_play".
std::optional<SoundClip> makeMusic(std::string_view name);

}  // namespace fb
