/*
 * Synthesises two looping songs sample by sample from short tables of chords. An Arranger adds the
 * parts of a Song, bar by bar, to one shared stereo buffer through note(), which starts a sample
 * function at a given beat. The optional tune comes next, then an echo that needs the finished
 * mix, and the buffer becomes a clip. Claps and hats draw noise from one seeded generator, so
 * changing the order of the parts changes their sound.
 */
#include <array>
#include <cmath>
#include <vector>

#include "art/clip_recipes.h"
#include "platform/assets/synth.h"

namespace fb {
namespace {

using synth::Buffer;
using synth::decay;
using synth::kTwoPi;
using synth::noteHz;

constexpr int kRate = 44100;

// A song: chords one per bar, a tempo, and how busy each instrument is.
struct Song {
  float bpm;
  std::vector<std::array<int, 4>> chords;  // MIDI notes: bass root, then three chord tones
  // Besides the kick, this picks the bass pattern, the clap level and the number of hats.
  bool fourOnTheFloor;
  // Must be above zero, since arpeggio() divides by it.
  int arpPerBeat;  // arpeggio notes per beat
  bool melody;
  std::uint64_t seed;
};

class Arranger {
 public:
  // The song needs at least one chord, because the frame count is divided by the number of beats.
  // Eight chords at 128 bpm give 32 beats and 15 seconds.
  explicit Arranger(const Song& song)
      : song_(song),
        beats_(static_cast<int>(song.chords.size()) * 4),
        buffer_(kRate, 2, beats_ * 60.0 / song.bpm, true),
        framesPerBeat_(static_cast<double>(buffer_.frames()) / beats_),
        rng_(song.seed) {}

  SoundClip render() {
    for (int bar = 0; bar < static_cast<int>(song_.chords.size()); ++bar) {
      const auto& chord = song_.chords[static_cast<std::size_t>(bar)];
      pad(bar, chord);
      bassLine(bar, chord);
      arpeggio(bar, chord);
      drums(bar);
    }
    if (song_.melody) {
      melody();
    }
    echo();
    return buffer_.toClip(0.8f);
  }

 private:
  // Rounds from the start of the loop each time, so errors do not add up. If the 15 seconds of
  // kPlaySong hold 661500 frames, a beat is 20671.875 of them: beat 1 lands on 20672 and beat 4 on
  // 82688.
  std::size_t frameAt(double beat) const {
    return static_cast<std::size_t>(std::llround(beat * framesPerBeat_));
  }
  float beatSeconds() const { return 60.0f / song_.bpm; }

  // Calls `sample(t)` for `seconds` from `beat`, adding the result panned.
  template <typename F>
  void note(double beat, float seconds, float pan, F&& sample) {
    const std::size_t first = frameAt(beat);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    const Buffer::Gains gains = buffer_.panGains(pan);
    // Time runs upward from 0 with one call per frame; pad, kick, clap and hat keep phase or
    // filter state between calls and depend on that. The final pad rings past the end of the song,
    // so the buffer is handed frame numbers beyond its last.
    for (std::size_t k = 0; k < count; ++k) {
      buffer_.add(first + k, sample(static_cast<float>(k) / kRate), gains);
    }
  }

  // Soft detuned saws through a gentle low-pass, held for the bar.
  void pad(int bar, const std::array<int, 4>& chord) {
    const float length = beatSeconds() * 4.0f;
    for (int voice = 1; voice < 4; ++voice) {
      const float hz = noteHz(chord[static_cast<std::size_t>(voice)]);
      float low = 0.0f;
      float phaseA = 0.0f;
      float phaseB = 0.3f;
      const float stepA = hz / kRate;
      const float stepB = hz * 1.006f / kRate;
      note(bar * 4.0, length + 0.4f, (voice - 2) * 0.5f, [&](float t) {
        phaseA += stepA;
        phaseB += stepB;
        phaseA -= phaseA >= 1.0f ? 1.0f : 0.0f;
        phaseB -= phaseB >= 1.0f ? 1.0f : 0.0f;
        const float a = phaseA * 2.0f - 1.0f;
        const float b = phaseB * 2.0f - 1.0f;
        // A one-pole low-pass: each frame moves 6 per cent of the way to the input, which at 44100
        // Hz puts the cutoff near 430 Hz.
        low += 0.06f * ((a + b) * 0.5f - low);
        return low * synth::envelope(t, 0.12f, length - 0.05f, 0.4f) * 0.16f;
      });
    }
  }

  void bassLine(int bar, const std::array<int, 4>& chord) {
    const float hz = noteHz(chord[0]);
    const std::vector<double> hits = song_.fourOnTheFloor
                                         ? std::vector<double>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}
                                         : std::vector<double>{0, 1.5, 2, 3.5};
    for (const double at : hits) {
      const float length = beatSeconds() * (song_.fourOnTheFloor ? 0.45f : 0.9f);
      // The half beats sound an octave up: at 1.5, at * 2 is 3, which is odd, so the frequency
      // doubles.
      const float octave = (song_.fourOnTheFloor && static_cast<int>(at * 2) % 2 == 1) ? 2.0f : 1.0f;
      note(bar * 4.0 + at, length + 0.05f, 0.0f, [=](float t) {
        const float phase = kTwoPi * hz * octave * t;
        const float tone = std::sin(phase) + 0.35f * std::sin(2.0f * phase) + 0.1f * std::sin(3.0f * phase);
        return tone * synth::envelope(t, 0.005f, length, 0.05f) * 0.32f;
      });
    }
  }

  // A marimba-like FM pluck running up and down the chord an octave up.
  void arpeggio(int bar, const std::array<int, 4>& chord) {
    const int perBar = song_.arpPerBeat * 4;
    // Steps 1 to 3 pick chord tones; 4 is the first tone one octave higher still. Over 60, 64, 67
    // the notes are 72, 76, 79, 76, 72, 76, 79, 84. At four notes per beat the pattern runs twice
    // a bar.
    static constexpr std::array<int, 8> kOrder{1, 2, 3, 2, 1, 2, 3, 4};
    for (int i = 0; i < perBar; ++i) {
      const int step = kOrder[static_cast<std::size_t>(i % 8)];
      const int midi = step == 4 ? chord[1] + 24 : chord[static_cast<std::size_t>(step)] + 12;
      const float hz = noteHz(midi);
      const float pan = (i % 2 == 0) ? -0.35f : 0.35f;
      const float gain = (i % song_.arpPerBeat == 0) ? 0.16f : 0.11f;
      note(bar * 4.0 + static_cast<double>(i) / song_.arpPerBeat, 0.45f, pan, [=](float t) {
        const float index = 2.5f * decay(t, 0.03f);
        const float phase = kTwoPi * hz * t;
        return std::sin(phase + index * std::sin(4.0f * phase)) * decay(t, 0.14f) *
               std::min(1.0f, t / 0.002f) * gain;
      });
    }
  }

  void kick(double beat) {
    float phase = 0.0f;
    note(beat, 0.3f, 0.0f, [&phase](float t) {
      // The pitch slides down towards 48 Hz. The phase is summed frame by frame, because
      // multiplying a changing frequency by t would give a different pitch.
      phase += kTwoPi * (48.0f + 110.0f * decay(t, 0.03f)) / kRate;
      return std::sin(phase) * decay(t, 0.11f) * std::min(1.0f, t / 0.001f) * 0.7f;
    });
  }

  void clap(double beat, float gain) {
    synth::Filter filter;
    note(beat, 0.25f, 0.1f, [&](float t) {
      const float n = filter.process(synth::noise(rng_), 1800.0f, 1.2f, kRate).band;
      const float tone = std::sin(kTwoPi * 190.0f * t) * decay(t, 0.03f) * 0.4f;
      return (n * decay(t, 0.06f) * 1.3f + tone) * std::min(1.0f, t / 0.001f) * gain;
    });
  }

  void hat(double beat, float gain, float length) {
    synth::Filter filter;
    note(beat, length * 4.0f, -0.25f, [&](float t) {
      return filter.process(synth::noise(rng_), 9000.0f, 0.8f, kRate).high * decay(t, length) * gain;
    });
  }

  void drums(int bar) {
    const double b = bar * 4.0;
    if (song_.fourOnTheFloor) {
      for (int i = 0; i < 4; ++i) {
        kick(b + i);
      }
    } else {
      kick(b);
      kick(b + 2.5);
      kick(b + 2);
    }
    clap(b + 1, song_.fourOnTheFloor ? 0.35f : 0.22f);
    clap(b + 3, song_.fourOnTheFloor ? 0.35f : 0.22f);
    const int hatsPerBeat = song_.fourOnTheFloor ? 4 : 2;
    for (int i = 0; i < 4 * hatsPerBeat; ++i) {
      // The hat halfway through a beat is louder and longer: with four per beat, i = 6 gives 6 % 4
      // = 2 and falls on beat 1.5.
      const bool offBeat = (i % hatsPerBeat) == hatsPerBeat / 2;
      hat(b + static_cast<double>(i) / hatsPerBeat, offBeat ? 0.16f : 0.08f, offBeat ? 0.05f : 0.015f);
    }
  }

  // A pentatonic tune over the eight bars, a soft lead with vibrato.
  void melody() {
    struct Note {
      double beat;
      int midi;
      float beats;
    };
    static const std::vector<Note> kTune{
        {0, 76, 1.5}, {1.5, 79, 0.5}, {2, 81, 1},  {3, 79, 1},  {4, 76, 1},  {5, 74, 1},    {6, 72, 2},
        {8, 72, 1.5}, {9.5, 74, 0.5}, {10, 76, 1}, {11, 79, 1}, {12, 74, 3}, {16, 76, 1.5}, {17.5, 79, 0.5},
        {18, 84, 1},  {19, 81, 1},    {20, 79, 1}, {21, 76, 1}, {22, 74, 2}, {24, 72, 1},   {25, 74, 1},
        {26, 76, 1},  {27, 79, 1},    {28, 76, 2}, {30, 72, 2},
    };
    for (const Note& n : kTune) {
      const float hz = noteHz(n.midi);
      const float length = n.beats * beatSeconds();
      note(n.beat, length + 0.3f, 0.15f, [=](float t) {
        // The wobble fades in over 0.3 s, so a note starts on its pitch.
        const float vibrato = 1.0f + 0.004f * std::sin(kTwoPi * 5.0f * t) * std::min(1.0f, t / 0.3f);
        const float phase = kTwoPi * hz * vibrato * t;
        const float tone = std::sin(phase) + 0.2f * std::sin(2.0f * phase) + 0.08f * std::sin(3.0f * phase);
        return tone * synth::envelope(t, 0.02f, length * 0.9f, 0.25f) * 0.15f;
      });
    }
  }

  // A ping-pong echo of three-quarters of a beat, computed around the loop until it settles, so
  // the echoes of the last bar sound over the first.
  void echo() {
    const std::size_t n = buffer_.frames();
    const auto delay = static_cast<std::size_t>(framesPerBeat_ * 0.75);
    std::vector<float> wet(n * 2, 0.0f);
    const std::vector<float> dry = buffer_.data();
    constexpr float kFeedback = 0.35f;
    constexpr float kSend = 0.3f;
    // Each side takes its echo from the opposite one. The first lap finds no echoes yet at the end
    // of the loop; later laps carry them over to the start. A lap holds about 42 delays and each
    // repeat keeps 0.35 of the last, so four laps are plenty.
    for (int lap = 0; lap < 4; ++lap) {
      for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned value from going below zero, and delay %
        // n covers a delay longer than the loop. With n = 10 and delay = 3, i = 1 reads frame 8.
        const std::size_t from = (i + n - delay % n) % n;
        wet[i * 2] = kSend * dry[from * 2 + 1] + kFeedback * wet[from * 2 + 1];
        wet[i * 2 + 1] = kSend * dry[from * 2] + kFeedback * wet[from * 2];
      }
    }
    std::vector<float>& out = buffer_.data();
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += wet[i];
    }
  }

  // Held by reference, so the Song must outlive the Arranger.
  const Song& song_;
  // Keep beats_, buffer_ and framesPerBeat_ in this order: members are initialised as declared,
  // and the later ones are computed from the earlier.
  int beats_;
  Buffer buffer_;
  double framesPerBeat_;
  AssetRandom rng_;
};

// C - Am - F - G, twice: relaxed, with a tune on top.
const Song kMenuSong{112.0f,
                     {{36, 60, 64, 67},
                      {45, 57, 60, 64},
                      {41, 57, 60, 65},
                      {43, 59, 62, 67},
                      {36, 60, 64, 67},
                      {45, 57, 60, 64},
                      {41, 57, 60, 65},
                      {43, 59, 62, 67}},
                     false,
                     2,
                     true,
                     11};

// Am - F - C - G, twice: driving, busier drums and arpeggio.
const Song kPlaySong{128.0f,
                     {{45, 57, 60, 64},
                      {41, 57, 60, 65},
                      {36, 55, 60, 64},
                      {43, 55, 59, 62},
                      {45, 57, 60, 64},
                      {41, 57, 60, 65},
                      {36, 55, 60, 64},
                      {43, 55, 59, 62}},
                     true,
                     4,
                     false,
                     12};

}  // namespace

// The recipes read the Song constants when they run, so they must not run before those constants
// have been initialised at program start.
RecipeTable<ClipRecipe> musicRecipes() {
  return {
      {"music_menu", [] { return Arranger(kMenuSong).render(); }},
      {"music_play", [] { return Arranger(kPlaySong).render(); }},
  };
}

}  // namespace fb
