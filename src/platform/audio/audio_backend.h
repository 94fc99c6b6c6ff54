#pragma once

// Where sound goes. Music objects loop a clip while shown; sound players play a clip once.
// Clips are named generated assets.

#include <cstdint>
#include <string>
#include <vector>

namespace fb {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // `voice` names the music object; a voice already playing the clip keeps playing.
  virtual void startLoop(std::uint64_t voice, const std::string& clip) = 0;
  virtual void stopLoop(std::uint64_t voice) = 0;
  virtual void playOnce(const std::string& clip) = 0;
  // Pauses or resumes everything, loops and one-shots alike.
  virtual void setPaused(bool paused) = 0;
};

// Headless: remembers what would be heard, for tests and the script mode.
class RecordingAudio final : public AudioBackend {
 public:
  struct Event {
    enum class Kind { StartLoop, StopLoop, PlayOnce, Pause, Resume } kind;
    std::uint64_t voice = 0;
    std::string clip;
  };

  void startLoop(std::uint64_t voice, const std::string& clip) override {
    events.push_back({Event::Kind::StartLoop, voice, clip});
  }
  void stopLoop(std::uint64_t voice) override { events.push_back({Event::Kind::StopLoop, voice, {}}); }
  void playOnce(const std::string& clip) override { events.push_back({Event::Kind::PlayOnce, 0, clip}); }
  void setPaused(bool paused) override {
    events.push_back({paused ? Event::Kind::Pause : Event::Kind::Resume, 0, {}});
  }

  std::vector<Event> events;
};

}  // namespace fb
