#pragma once

#include <vector>

#include "platform/core/asset_ref.h"
#include "platform/core/object_id.h"

namespace fb {

class AudioBackend;
class World;

// Keeps the audio backend in step with the scene's sound sources.
class AudioSync {
 public:
  AudioSync(const World& world, AudioBackend& audio) : world_(world), audio_(audio) {}

  // The clip once, from a shown object with a sound source.
  void playOnce(ObjectRef player, const ClipRef& clip);
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Starts and stops what the shown objects call for; once a frame, and when a scene closes.
  void sync();
  // Music objects now playing, in path order.
  std::vector<ObjectId> playingMusic() const;

 private:
  struct PlayingSound {
    ObjectId object;
    bool loop = false;
  };

  const World& world_;
  AudioBackend& audio_;
  std::vector<PlayingSound> sounding_;
  bool paused_ = false;
};

}  // namespace fb
