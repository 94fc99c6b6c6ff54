#include "services/music_on_off.h"

#include "platform/core/game.h"
#include "platform/device/device.h"
#include "platform/log/debug_log.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

constexpr int kScreenHeight = 800;
constexpr int kNarrowWidth = 420;
constexpr int kWideWidth = 480;

bool playsSecondMusic(int build) {
  return build == 2 || build == 3 || build == 4 || build == 25 || build == 26;
}

}  // namespace

const ComponentType& MusicOnOff::describe() {
  static const ComponentType type = ComponentTypeBuilder<MusicOnOff>("MusicOnOff")
                                        .field("Music1", &MusicOnOff::Music1)
                                        .field("Music2", &MusicOnOff::Music2)
                                        .action("PauseOn", &MusicOnOff::PauseOn)
                                        .action("SetRatio1", &MusicOnOff::SetRatio1)
                                        .action("SetRatio2", &MusicOnOff::SetRatio2)
                                        .action("ExitPanelON", &MusicOnOff::ExitPanelON)
                                        .action("ExitPanelOFF", &MusicOnOff::ExitPanelOFF)
                                        .action("ExitON", &MusicOnOff::ExitON)
                                        .build();
  return type;
}

void MusicOnOff::created() {
  game().keepAcrossScenes(self());
}

void MusicOnOff::start() {
  applyScreenFormat();
}

void MusicOnOff::update() {
  applyScreenFormat();
  playMusicOfScene();
  if (game().input().backKeyDown) {
    PauseOn();
  }
}

// Asked every frame; the device does nothing when the format is already the one asked for.
void MusicOnOff::applyScreenFormat() {
  if (!ratioKeyKnown_) {
    ratioKey_ = game().store().key(keys::Ratio);
    ratioKeyKnown_ = true;
  }
  const int width = game().store().getInt(ratioKey_) == 0 ? kNarrowWidth : kWideWidth;
  game().device().requestResolution(width, kScreenHeight, true);
}

// Showing a music object that is already shown changes nothing, so a track plays on across
// scenes that share it.
void MusicOnOff::playMusicOfScene() {
  const int build = game().buildIndex();
  game().setActive(Music1, build == 1);
  game().setActive(Music2, playsSecondMusic(build));
}

// Only exactly 1 and exactly 0 toggle: slow motion and a finished clearing level (0.2) are left
// alone.
void MusicOnOff::PauseOn() {
  if (game().timeScale() == 1.0f) {
    game().setTimeScale(0.0f);
    game().setAudioPaused(true);
  } else if (game().timeScale() == 0.0f) {
    game().setTimeScale(1.0f);
    game().log().line("high");
    game().setAudioPaused(false);
  }
}

void MusicOnOff::SetRatio1() {
  game().store().setInt(keys::Ratio, 0);
}

void MusicOnOff::SetRatio2() {
  game().store().setInt(keys::Ratio, 1);
}

// The scenes show and hide their exit panel themselves.
void MusicOnOff::ExitPanelON() {}
void MusicOnOff::ExitPanelOFF() {}

void MusicOnOff::ExitON() {
  game().device().quit();
}

}  // namespace fb
