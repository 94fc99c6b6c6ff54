#include "platform/assets/synth.h"

#include <algorithm>
#include <cmath>

namespace fb::synth {

Buffer::Buffer(int sampleRate, int channels, double seconds, bool wraps)
    : sampleRate_(sampleRate),
      channels_(channels),
      frames_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * sampleRate)))),
      wraps_(wraps),
      data_(frames_ * static_cast<std::size_t>(channels), 0.0f) {}

Buffer::Gains Buffer::panGains(float pan) const {
  if (channels_ == 1) {
    return {1.0f, 0.0f};
  }
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi * 0.25f;
  return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

void Buffer::add(std::size_t frame, float value, Gains gains) {
  if (!contains(frame)) {
    return;
  }
  const std::size_t base = (wraps_ ? frame % frames_ : frame) * static_cast<std::size_t>(channels_);
  data_[base] += value * gains.left;
  if (channels_ > 1) {
    data_[base + 1] += value * gains.right;
  }
}

SoundClip Buffer::toClip(float peak) const {
  float loudest = 1e-9f;
  for (const float s : data_) {
    loudest = std::max(loudest, std::abs(std::tanh(s)));
  }
  SoundClip clip;
  clip.sampleRate = sampleRate_;
  clip.channels = channels_;
  clip.loops = wraps_;
  clip.samples.resize(data_.size());
  const float gain = peak / loudest;
  for (std::size_t i = 0; i < data_.size(); ++i) {
    const float v = std::clamp(std::tanh(data_[i]) * gain, -1.0f, 1.0f);
    clip.samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
  }
  return clip;
}

// The Chamberlin loop only stays bounded while f < 2 - q; a high cutoff with little resonance (the
// hi-hats of the music) breaks that and the output runs off to infinity within a few thousand
// samples. Such settings run the loop twice per sample at half the step instead, which is stable.
Filter::Out Filter::process(float in, float cutoffHz, float resonance, int sampleRate) {
  const float cutoff = std::clamp(cutoffHz, 10.0f, sampleRate * 0.2f);
  const float q = 1.0f / std::max(resonance, 0.5f);
  const float f = 2.0f * std::sin(kPi * cutoff / static_cast<float>(sampleRate));
  const bool stable = f < 0.9f * (2.0f - q);
  const float step = stable ? f : 2.0f * std::sin(kPi * cutoff / (2.0f * static_cast<float>(sampleRate)));
  float high = 0.0f;
  for (int pass = 0; pass < (stable ? 1 : 2); ++pass) {
    low_ += step * band_;
    high = in - low_ - q * band_;
    band_ += step * high;
  }
  return {low_, band_, high};
}

float noteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

float decay(float t, float tau) {
  return t < 0.0f ? 0.0f : std::exp(-t / tau);
}

float envelope(float t, float attack, float length, float release) {
  if (t < 0.0f) {
    return 0.0f;
  }
  if (t < attack) {
    return t / attack;
  }
  if (t < length) {
    return 1.0f;
  }
  return std::max(0.0f, 1.0f - (t - length) / release);
}

}  // namespace fb::synth
