#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/assets/asset_names.h"
#include "platform/assets/generated_assets.h"
#include "platform/assets/wav_file.h"
#include "platform/log/debug_log.h"

namespace fb {
namespace {

// Channels 0 .. kLoopChannels-1 belong to music voices; one-shots never take them, so a burst of
// breaking frisbees cannot cut the music.
constexpr int kLoopChannels = 4;
constexpr int kOneShotChannels = 24;
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a click to feel immediate

// A page has no threads (without cross-origin isolation headers): there the clips are made on
// the game thread, one per makeNextClip() call, from before the device opens.
#ifdef __EMSCRIPTEN__
constexpr bool kClipsOnGameThread = true;
#else
constexpr bool kClipsOnGameThread = false;
#endif

// In the order the game registered its clips: it puts the small effects, wanted within the first
// seconds, before the music.
std::vector<std::string> clipsInLoadOrder() {
  std::vector<std::string> names;
  for (std::string_view name : assetNames(AssetKind::Clip)) {
    names.emplace_back(name);
  }
  return names;
}

Mix_Chunk* makeChunk(GeneratedAssets& assets, const std::string& name) {
  const SoundClip* clip = assets.clip(name);
  if (clip == nullptr) {
    return nullptr;
  }
  const std::vector<std::uint8_t> wav = encodeWav(*clip);
  SDL_RWops* bytes = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  // Converts to the device's format and copies, so `wav` may go.
  return bytes != nullptr ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
}

}  // namespace

struct MixerAudio::Impl {
  struct Loop {
    std::string clip;
    int channel = -1;  // -1 while its clip is still being made
  };

  ~Impl() { close(); }

  bool open(DebugLog& log);
  void close();
  void load();
  void loadClip(GeneratedAssets& assets, const std::string& name);
  void startWaitingLoops(const std::string& clip);
  void startLoop(Loop& loop);
  int freeLoopChannel() const;
  Mix_Chunk* chunk(const std::string& clip);

  DebugLog* log = nullptr;
  bool opened = false;
  std::thread loader;
  std::atomic<bool> stopping{false};
  // Game-thread clips (kClipsOnGameThread): those still to synthesize before the device opens,
  // those still to hand to the mixer once it has, and the generator that keeps them.
  std::vector<std::string> clipsToSynthesize;
  std::vector<std::string> gameThreadClips;
  std::unique_ptr<GeneratedAssets> gameThreadAssets;
  void startGameThreadClips(std::vector<std::string>& into);

  // Shared with the loader thread.
  mutable std::mutex mutex;
  std::condition_variable loadedSignal;
  bool loaded = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks;
  std::map<std::uint64_t, Loop> loops;
  std::set<std::string, std::less<>> reported;
  bool paused = false;
  int loopStarts = 0;
};

bool MixerAudio::Impl::open(DebugLog& logTo) {
  log = &logTo;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log->line(std::string("audio: no sound device (") + SDL_GetError() + "); the game plays silently");
    return false;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    log->line(std::string("audio: no sound device (") + Mix_GetError() + "); the game plays silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kLoopChannels + kOneShotChannels);
  Mix_ReserveChannels(kLoopChannels);
  opened = true;
  if (kClipsOnGameThread) {
    startGameThreadClips(gameThreadClips);
  } else {
    loader = std::thread([this] { load(); });
  }
  return true;
}

void MixerAudio::Impl::close() {
  if (!opened) {
    return;
  }
  stopping = true;
  if (loader.joinable()) {
    loader.join();
  }
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks) {
    Mix_FreeChunk(c);
  }
  chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
    SDL_Quit();  // the last part of SDL to go: see SdlWindow
  }
  opened = false;
}

// The loader's own GeneratedAssets: the asset generator is not shared between threads.
void MixerAudio::Impl::load() {
  GeneratedAssets assets;
  for (const std::string& name : clipsInLoadOrder()) {
    if (stopping) {
      break;
    }
    loadClip(assets, name);
  }
  std::lock_guard lock(mutex);
  loaded = true;
  loadedSignal.notify_all();
}

void MixerAudio::Impl::loadClip(GeneratedAssets& assets, const std::string& name) {
  Mix_Chunk* made = makeChunk(assets, name);
  std::lock_guard lock(mutex);
  if (made == nullptr) {
    log->line("audio: the clip \"" + name + "\" could not be made: " + Mix_GetError());
    return;
  }
  chunks.emplace(name, made);
  startWaitingLoops(name);
}

// Each list is taken from its back, so the first clip to make goes last.
void MixerAudio::Impl::startGameThreadClips(std::vector<std::string>& into) {
  into = clipsInLoadOrder();
  std::reverse(into.begin(), into.end());
  if (!gameThreadAssets) {
    gameThreadAssets = std::make_unique<GeneratedAssets>();
  }
}

void MixerAudio::Impl::startWaitingLoops(const std::string& clip) {
  for (auto& [voice, loop] : loops) {
    if (loop.channel < 0 && loop.clip == clip) {
      startLoop(loop);
    }
  }
}

int MixerAudio::Impl::freeLoopChannel() const {
  for (int channel = 0; channel < kLoopChannels; ++channel) {
    const bool taken = std::any_of(loops.begin(), loops.end(),
                                   [channel](const auto& entry) { return entry.second.channel == channel; });
    if (!taken) {
      return channel;
    }
  }
  return -1;
}

// A voice started while paused waits, paused, for the resume.
void MixerAudio::Impl::startLoop(Loop& loop) {
  Mix_Chunk* c = chunk(loop.clip);
  const int channel = freeLoopChannel();
  if (c == nullptr || channel < 0 || Mix_PlayChannel(channel, c, -1) < 0) {
    return;
  }
  if (paused) {
    Mix_Pause(channel);
  }
  loop.channel = channel;
  ++loopStarts;
}

Mix_Chunk* MixerAudio::Impl::chunk(const std::string& clip) {
  auto it = chunks.find(clip);
  return it != chunks.end() ? it->second : nullptr;
}

MixerAudio::MixerAudio() : impl_(std::make_unique<Impl>()) {}

MixerAudio::~MixerAudio() = default;

bool MixerAudio::open(DebugLog& log) {
  if (impl_->opened) {
    return true;
  }
  return impl_->open(log);
}

bool MixerAudio::isOpen() const {
  return impl_->opened;
}

void MixerAudio::startLoop(std::uint64_t voice, const std::string& clip) {
  if (!impl_->opened) {
    // Music shown before the device opens waits for it, as for its clip to be made.
    std::lock_guard lock(impl_->mutex);
    impl_->loops[voice].clip = clip;
    return;
  }
  std::lock_guard lock(impl_->mutex);
  if (!assetExists(AssetKind::Clip, clip)) {
    if (impl_->reported.insert(clip).second) {
      impl_->log->line("audio: no sound clip named \"" + clip + "\"");
    }
    return;
  }
  auto it = impl_->loops.find(voice);
  if (it != impl_->loops.end()) {
    if (it->second.clip == clip && (it->second.channel < 0 || Mix_Playing(it->second.channel) != 0)) {
      return;  // already playing (or about to): the track goes on without a restart
    }
    if (it->second.channel >= 0) {
      Mix_HaltChannel(it->second.channel);
    }
    impl_->loops.erase(it);
  }
  Impl::Loop& loop = impl_->loops[voice];
  loop.clip = clip;
  impl_->startLoop(loop);
}

void MixerAudio::stopLoop(std::uint64_t voice) {
  if (!impl_->opened) {
    std::lock_guard lock(impl_->mutex);
    impl_->loops.erase(voice);
    return;
  }
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->loops.find(voice);
  if (it == impl_->loops.end()) {
    return;
  }
  if (it->second.channel >= 0) {
    Mix_HaltChannel(it->second.channel);
  }
  impl_->loops.erase(it);
}

// A one-shot asked for while paused is dropped rather than heard late on resume.
void MixerAudio::playOnce(const std::string& clip) {
  if (!impl_->opened) {
    return;
  }
  std::lock_guard lock(impl_->mutex);
  if (impl_->paused) {
    return;
  }
  if (Mix_Chunk* c = impl_->chunk(clip)) {
    Mix_PlayChannel(-1, c, 0);  // every one-shot channel busy: this one is not heard
  } else if (!assetExists(AssetKind::Clip, clip) && impl_->reported.insert(clip).second) {
    impl_->log->line("audio: no sound clip named \"" + clip + "\"");
  }
}

void MixerAudio::setPaused(bool paused) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->opened) {
    impl_->paused = paused;  // what opens later starts paused
    return;
  }
  impl_->paused = paused;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

bool MixerAudio::makeNextClip() {
  if (!kClipsOnGameThread) {
    return false;
  }
  if (!impl_->opened) {
    // The sound is generated while the game waits for the first tap; the device opening then
    // only converts it.
    if (!impl_->gameThreadAssets) {
      impl_->startGameThreadClips(impl_->clipsToSynthesize);
    }
    if (impl_->clipsToSynthesize.empty()) {
      return false;
    }
    impl_->gameThreadAssets->clip(impl_->clipsToSynthesize.back());
    impl_->clipsToSynthesize.pop_back();
    return true;
  }
  if (impl_->gameThreadClips.empty()) {
    return false;
  }
  const std::string name = std::move(impl_->gameThreadClips.back());
  impl_->gameThreadClips.pop_back();
  impl_->loadClip(*impl_->gameThreadAssets, name);
  if (impl_->gameThreadClips.empty()) {
    impl_->gameThreadAssets.reset();
    std::lock_guard lock(impl_->mutex);
    impl_->loaded = true;
  }
  return true;
}

void MixerAudio::waitUntilLoaded() {
  if (!impl_->opened) {
    return;
  }
  while (makeNextClip()) {
  }
  std::unique_lock lock(impl_->mutex);
  impl_->loadedSignal.wait(lock, [this] { return impl_->loaded; });
}

int MixerAudio::loopStarts() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->loopStarts;
}

int MixerAudio::loopCount() const {
  std::lock_guard lock(impl_->mutex);
  return static_cast<int>(impl_->loops.size());
}

}  // namespace fb
