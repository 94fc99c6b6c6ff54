#pragma once

#include "platform/core/component.h"

namespace fb {

// Watches the internet connection for the rest of the run: about 2 s after it is lost the
// no-connection notice shows and all audio pauses; about 2 s after it is back the notice goes.
// A new timed sequence starts on every frame and each acts on its own, so the visible state is
// the sum of the sequences started over the last 2.5 s. While the game is paused (time scale 0)
// the audio pause is left to the pause toggle.
class CekKOneksi : public ComponentOf<CekKOneksi> {
 public:
  static const ComponentType& describe();

  void created() override;
  void start() override;
  void update() override;

  ObjectRef ceknetUIOBJ;  // the no-connection notice
  ObjectRef LoadObj;      // the connection indicator

 private:
  bool reachable() const;
  Sequence TimeOFF();
  Sequence TimeON();
  Sequence OnConect();
};

}  // namespace fb
