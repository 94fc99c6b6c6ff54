/*
 * Synthesises the clearing levels' three effects, sample by sample, as short mono clips. Each
 * function mixes sine tones or filtered noise, fades them with decays and adds them to a buffer
 * that becomes the clip. The noise generators have fixed seeds, and the table at the end hands the
 * functions out by asset name.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "art/clearing_art.h"
#include "art/clip_timing.h"
#include "platform/assets/synth.h"

namespace fb {
namespace {

using synth::Buffer;
using synth::decay;
using synth::kTwoPi;

// A virus bursting: a wet, falling blip over a short gurgle of filtered noise.
SoundClip pop() {
  Buffer b(kClipRate, 1, 0.3, false);
  AssetRandom rng(61);
  synth::Filter filter;
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const float t = clipSeconds(i);
    const float hz = 180.0f + 900.0f * decay(t, 0.03f);
    // The pitch slides from about 1080 Hz towards 180, so the phase is summed step by step;
    // computing it as frequency times time would distort the slide.
    phase += kTwoPi * hz / kClipRate;
    float v = std::sin(phase) * decay(t, 0.07f);
    const float cutoff = 500.0f + 2500.0f * decay(t, 0.05f);
    v += filter.process(synth::noise(rng), cutoff, 2.5f, kClipRate).band * decay(t, 0.06f) * 1.5f;
    // Ramps up over the first millisecond, about 44 samples, so the noise does not start with a
    // click.
    b.add(i, v * std::min(1.0f, t / 0.001f));
  }
  return b.toClip(0.7f);
}

// The shell of a tough virus cracking: a dry, bright snap.
SoundClip crack() {
  Buffer b(kClipRate, 1, 0.12, false);
  AssetRandom rng(62);
  synth::Filter filter;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const float t = clipSeconds(i);
    float v = filter.process(synth::noise(rng), 4200.0f, 1.2f, kClipRate).high * decay(t, 0.012f) * 1.6f;
    v += std::sin(kTwoPi * 1400.0f * t) * decay(t, 0.02f) * 0.4f;
    b.add(i, v * std::min(1.0f, t / 0.0004f));
  }
  return b.toClip(0.6f);
}

// The EXP vial: a quick rising sparkle of four bell notes.
SoundClip sparkle() {
  Buffer b(kClipRate, 1, 0.8, false);
  const int notes[] = {79, 83, 86, 91};
  for (int n = 0; n < 4; ++n) {
    const float start = 0.06f * static_cast<float>(n);
    const float hz = synth::noteHz(notes[n]);
    const auto first = static_cast<std::size_t>(start * kClipRate);
    // Notes start 0.06 s apart and each rings on to the buffer's end, overlapping the next; the
    // last begins at 0.18 of 0.8 s.
    for (std::size_t k = 0; first + k < b.frames(); ++k) {
      const float t = clipSeconds(k);
      const float tone =
          std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * hz * 3.0f * t) * decay(t, 0.05f);
      b.add(first + k, tone * decay(t, 0.2f) * 0.5f * std::min(1.0f, t / 0.002f));
    }
  }
  return b.toClip(0.6f);
}

}  // namespace

RecipeTable<ClipRecipe> clearingSoundRecipes() {
  return {
      {"clearing_pop", pop},
      {"clearing_crack", crack},
      {"clearing_sparkle", sparkle},
  };
}

}  // namespace fb
