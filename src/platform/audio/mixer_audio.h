#pragma once

// Sound through SDL2_mixer: music voices loop their clip on channels of their own, one-shots share
// the rest, and pausing holds every channel. The clips are generated off the game thread once the
// device is open (the music takes a fifth of a second each to make), so start-up never waits for
// them: a loop asked for early starts as soon as its clip is ready, a one-shot asked for early is
// skipped. Every call is made on the game thread.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace fb {

class DebugLog;

class MixerAudio final : public AudioBackend {
 public:
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Opens the default sound device (SDL_AUDIODRIVER chooses another). Without one it writes one
  // line to `log`, returns false and stays silent: every later call does nothing. `log` must
  // outlive this object.
  bool open(DebugLog& log);
  bool isOpen() const;

  void startLoop(std::uint64_t voice, const std::string& clip) override;
  void stopLoop(std::uint64_t voice) override;
  void playOnce(const std::string& clip) override;
  void setPaused(bool paused) override;

  // Where there is no loader thread (the browser build), makes the next clip on the calling game
  // thread: before open() its sound, after it the mixer's copy. False when none is left to make
  // for now. Elsewhere always false.
  bool makeNextClip();
  // Blocks until every clip has been made (tests and tools that need a sound at once).
  void waitUntilLoaded();
  // How many times a loop began to sound; a voice that kept playing its clip does not count.
  int loopStarts() const;
  // Music voices sounding now, or waiting for their clip.
  int loopCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fb
