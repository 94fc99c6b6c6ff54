#pragma once

#include "platform/core/component.h"
#include "platform/store/progress_store.h"

namespace fb {

// Lives for the whole run: applies the screen format every frame, plays the music that belongs
// to the active scene's build number, and turns the back key into the pause toggle.
class MusicOnOff : public ComponentOf<MusicOnOff> {
 public:
  static const ComponentType& describe();

  void created() override;
  void start() override;
  void update() override;

  void PauseOn();
  void SetRatio1();
  void SetRatio2();
  void ExitPanelON();
  void ExitPanelOFF();
  void ExitON();

  ObjectRef Music1;  // build 1
  ObjectRef Music2;  // builds 2, 3, 4, 25 and 26

 private:
  void applyScreenFormat();
  void playMusicOfScene();

  StoreKey ratioKey_;
  bool ratioKeyKnown_ = false;
};

}  // namespace fb
