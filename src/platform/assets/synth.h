#pragma once

// Building blocks for the synthesized sounds: a float sample buffer that can wrap around (for
// loops that are seamless by construction), a state-variable filter and small helpers.

#include <cstdint>
#include <vector>

#include "platform/assets/asset_random.h"
#include "platform/assets/sound_clip.h"

namespace fb::synth {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 6.28318530717959f;

// Interleaved float frames. A wrapping buffer adds what falls past its end at its start, so a
// note still ringing at the end of a loop carries over into its beginning.
class Buffer {
 public:
  Buffer(int sampleRate, int channels, double seconds, bool wraps);

  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  float& at(std::size_t frame, int channel) {
    return data_[(wraps_ ? frame % frames_ : frame) * static_cast<std::size_t>(channels_) + channel];
  }
  // Adds `value` at `frame`, spread over the channels by `pan` (-1 left, 0 centre, 1 right).
  void add(std::size_t frame, float value, float pan = 0.0f) { add(frame, value, panGains(pan)); }
  struct Gains {
    float left, right;
  };
  // Constant-power gains for `pan`, to compute once per note.
  Gains panGains(float pan) const;
  void add(std::size_t frame, float value, Gains gains);
  bool contains(std::size_t frame) const { return wraps_ || frame < frames_; }
  std::vector<float>& data() { return data_; }

  // Scales so the loudest sample reaches `peak` after a gentle tanh saturation, then converts.
  SoundClip toClip(float peak) const;

 private:
  int sampleRate_;
  int channels_;
  std::size_t frames_;
  bool wraps_;
  std::vector<float> data_;
};

// Chamberlin state-variable filter; cutoff may change every sample.
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  Out process(float in, float cutoffHz, float resonance, int sampleRate);

 private:
  float low_ = 0.0f;
  float band_ = 0.0f;
};

inline float noise(AssetRandom& rng) {
  return rng.signedUnit();
}
// Frequency of a MIDI note number (69 is A 440 Hz).
float noteHz(int midiNote);
// Exponential decay with time constant `tau` seconds.
float decay(float t, float tau);
// Attack-hold-release envelope: 0 -> 1 in `attack`, held until `length`, then fades over `release`.
float envelope(float t, float attack, float length, float release);

}  // namespace fb::synth
