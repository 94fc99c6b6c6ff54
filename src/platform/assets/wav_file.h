#pragma once

// A clip as the bytes of a RIFF WAVE file (PCM, 16-bit): how clips reach SDL2_mixer, and how a
// developer listens to one.

#include <cstdint>
#include <vector>

#include "platform/assets/sound_clip.h"

namespace fb {

std::vector<std::uint8_t> encodeWav(const SoundClip& clip);

}  // namespace fb
