/*
 * Keeps the backend in step by comparing the sources that should sound now with the list left by
 * the previous sync, and sending only the differences. A source present in both lists gets no
 * call, so its music runs on without a restart. That list is also what playingMusic reports.
 */
#include "platform/core/audio_sync.h"

#include <algorithm>

#include "platform/audio/audio_backend.h"
#include "platform/core/world.h"

namespace fb {

void AudioSync::playOnce(ObjectRef player, const ClipRef& clip) {
  GameObject* source = world_.get(player);
  if (source && source->audio && source->activeInHierarchy() && !clip.empty()) {
    audio_.playOnce(clip.name);
  }
}

void AudioSync::setPaused(bool paused) {
  if (paused != paused_) {
    paused_ = paused;
    audio_.setPaused(paused);
  }
}

// Music objects play while shown; other sources that play on show sound once each time they
// appear.
void AudioSync::sync() {
  std::vector<PlayingSound> now;
  const auto collect = [&now](const GameObject& object) {
    if (object.audio && object.audio->playOnShow && !object.audio->clip.empty() &&
        object.activeInHierarchy()) {
      now.push_back({object.id(), object.audio->loop});
    }
  };
  // Sounds start in path order; that takes the tree walk only when there are several.
  world_.forEachObjectUnordered(collect);
  // The unordered pass is enough for zero or one source; with two or more, the list is rebuilt in
  // tree order, which also fixes the order playingMusic returns.
  if (now.size() > 1) {
    now.clear();
    world_.forEachObject(collect);
  }
  auto contains = [](const std::vector<PlayingSound>& list, ObjectId id) {
    return std::any_of(list.begin(), list.end(), [id](const PlayingSound& s) { return s.object == id; });
  };
  for (const auto& previous : sounding_) {
    if (previous.loop && !contains(now, previous.object)) {
      audio_.stopLoop(previous.object.packed());
    }
  }
  for (const auto& current : now) {
    if (contains(sounding_, current.object)) {
      continue;
    }
    // The lookup needs no null test: the id was collected from the live world earlier in this same
    // call.
    const std::string& clip = world_.get(current.object)->audio->clip;
    if (current.loop) {
      audio_.startLoop(current.object.packed(), clip);
    } else {
      audio_.playOnce(clip);
    }
  }
  // One-shots stay in the list while their object is shown, which is what keeps them from sounding
  // again next frame.
  sounding_ = std::move(now);
}

std::vector<ObjectId> AudioSync::playingMusic() const {
  std::vector<ObjectId> music;
  for (const auto& sound : sounding_) {
    if (sound.loop) {
      music.push_back(sound.object);
    }
  }
  return music;
}

}  // namespace fb
