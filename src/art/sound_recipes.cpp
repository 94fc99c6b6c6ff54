/*
 * Synthesises the game's short sound effects sample by sample at 44.1 kHz and lists them by asset
 * name. Each builder fills a Buffer of fixed length with oscillators, and in most cases noise,
 * shaped by decay envelopes, then turns it into a clip. The noise comes from a generator seeded
 * with a constant inside the builder, so builders share no state and can run in any order.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/clip_recipes.h"
#include "art/clip_timing.h"
#include "platform/assets/synth.h"

namespace fb {
namespace {

using synth::Buffer;
using synth::decay;
using synth::Filter;
using synth::kTwoPi;

constexpr int kClipRate = 44100;

float clipSeconds(std::size_t frame) {
  return static_cast<float>(frame) / static_cast<float>(kClipRate);
}

// A short, bright tick: two damped partials and a tiny noise transient.
SoundClip click() {
  Buffer b(kClipRate, 1, 0.06, false);
  AssetRandom rng(1);
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const float t = clipSeconds(i);
    float v = std::sin(kTwoPi * 2100.0f * t) * decay(t, 0.006f) * 0.8f;
    v += std::sin(kTwoPi * 1150.0f * t) * decay(t, 0.012f) * 0.6f;
    v += synth::noise(rng) * decay(t, 0.0015f) * 0.5f;
    // The gain climbs from 0 to 1 over 0.5 ms, about 22 samples, so the sound starts from silence
    // instead of with a step.
    b.add(i, v * std::min(1.0f, t / 0.0005f));
  }
  return b.toClip(0.6f);
}

// The crosshair finding a frisbee: a plastic knock.
SoundClip hit() {
  Buffer b(kClipRate, 1, 0.16, false);
  AssetRandom rng(2);
  Filter filter;
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const float t = clipSeconds(i);
    const float hz = 260.0f + 600.0f * decay(t, 0.02f);
    // The pitch changes from sample to sample, so phase is summed step by step. Computing
    // sin(kTwoPi * hz * t) with a moving hz would bend the pitch wrongly, because the whole
    // elapsed time would be rescaled at each sample.
    phase += kTwoPi * hz / kClipRate;
    float v = std::sin(phase) * decay(t, 0.045f);
    v += filter.process(synth::noise(rng), 2500.0f, 1.5f, kClipRate).band * decay(t, 0.012f) * 1.2f;
    b.add(i, v * std::min(1.0f, t / 0.001f));
  }
  return b.toClip(0.7f);
}

// A frisbee shattering: a falling crack, a noise burst whose brightness drops, and shards tinkling.
SoundClip shatter() {
  Buffer b(kClipRate, 1, 0.7, false);
  AssetRandom rng(3);
  Filter filter;
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const float t = clipSeconds(i);
    const float cutoff = 600.0f + 7000.0f * decay(t, 0.08f);
    float v = filter.process(synth::noise(rng), cutoff, 0.9f, kClipRate).low * decay(t, 0.14f) * 1.4f;
    const float hz = 140.0f + 800.0f * decay(t, 0.05f);
    phase += kTwoPi * hz / kClipRate;
    v += std::sin(phase) * decay(t, 0.08f) * 0.7f;
    b.add(i, v * std::min(1.0f, t / 0.001f));
  }
  // The last shard starts by 0.35 s and rings for 0.12 s, so it ends by 0.47 s, inside the 0.7 s
  // buffer. The generator carries on from the noise loop, so changing that loop also changes the
  // shards.
  for (int shard = 0; shard < 14; ++shard) {
    const float start = rng.range(0.01f, 0.35f);
    const float hz = rng.range(2200.0f, 5200.0f);
    const float gain = rng.range(0.08f, 0.2f);
    const auto first = static_cast<std::size_t>(start * kClipRate);
    for (std::size_t k = 0; k < static_cast<std::size_t>(0.12f * kClipRate); ++k) {
      const float t = clipSeconds(k);
      b.add(first + k, std::sin(kTwoPi * hz * t) * decay(t, 0.025f) * gain * std::min(1.0f, t / 0.0005f));
    }
  }
  return b.toClip(0.8f);
}

// Time slowing (down = true) or speeding back up: a band of noise and a tone sweeping together.
SoundClip whoosh(bool down) {
  const float length = down ? 0.9f : 0.7f;
  Buffer b(kClipRate, 1, length, false);
  AssetRandom rng(down ? 4 : 5);
  Filter filter;
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const float t = clipSeconds(i);
    const float x = t / length;
    const float sweep = down ? 1.0f - x : x;
    // An exponential sweep covers equal musical intervals in equal times: 250 Hz at sweep 0, about
    // 935 Hz halfway, 3500 Hz at 1.
    const float centre = 250.0f * std::pow(14.0f, sweep);
    // The envelope is zero at both ends. The power moves its peak to about x = 0.32 when slowing
    // and 0.61 when speeding up.
    const float shape = std::sin(synth::kPi * std::pow(x, down ? 0.6f : 1.4f));
    float v = filter.process(synth::noise(rng), centre, 3.0f, kClipRate).band * 1.6f;
    const float hz = 110.0f * std::pow(7.0f, sweep);
    phase += kTwoPi * hz / kClipRate * (1.0f + 0.01f * std::sin(kTwoPi * 6.0f * t));
    v += (std::sin(phase) + 0.3f * std::sin(2.0f * phase)) * 0.35f;
    b.add(i, v * shape * shape);
  }
  return b.toClip(0.7f);
}

// Two rising bell tones, B5 then E6.
SoundClip coin() {
  Buffer b(kClipRate, 1, 0.6, false);
  const float first = 0.075f;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const float t = clipSeconds(i);
    const bool second = t >= first;
    const float hz = second ? synth::noteHz(88) : synth::noteHz(83);
    // Time restarts at the second note, so it gets its own attack and decay.
    const float local = second ? t - first : t;
    // The first note fades out over its last 4 ms so the change of pitch does not click.
    const float amp =
        second ? decay(local, 0.18f) : decay(local, 0.05f) * std::clamp((first - t) / 0.004f, 0.0f, 1.0f);
    const float tone = std::sin(kTwoPi * hz * local) +
                       0.25f * std::sin(kTwoPi * hz * 2.0f * local) * decay(local, 0.04f) +
                       0.12f * std::sin(kTwoPi * hz * 3.0f * local);
    b.add(i, tone * amp * std::min(1.0f, local / 0.002f));
  }
  return b.toClip(0.6f);
}

}  // namespace

// The table holds builders, not finished clips. The lambdas bind the argument of whoosh, since
// entries are called without one.
RecipeTable<ClipRecipe> soundRecipes() {
  return {
      {"click", click},
      {"hit", hit},
      {"break", shatter},
      {"slomo_start", [] { return whoosh(true); }},
      {"slomo_end", [] { return whoosh(false); }},
      {"coin", coin},
  };
}

}  // namespace fb
