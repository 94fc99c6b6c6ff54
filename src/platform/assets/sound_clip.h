#pragma once

// Signed 16-bit PCM, channels interleaved.

#include <cstdint>
#include <vector>

namespace fb {

struct SoundClip {
  int sampleRate = 44100;  // Hz
  int channels = 1;        // 1 mono, 2 stereo
  std::vector<std::int16_t> samples;
  // Written to loop seamlessly: the sample after the last is the first.
  bool loops = false;

  std::size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace fb
