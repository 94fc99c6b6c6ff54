#include "services/cek_k_oneksi.h"

#include "platform/core/game.h"
#include "platform/device/device.h"

namespace fb {

const ComponentType& CekKOneksi::describe() {
  static const ComponentType type = ComponentTypeBuilder<CekKOneksi>("CekKOneksi")
                                        .field("ceknetUIOBJ", &CekKOneksi::ceknetUIOBJ)
                                        .field("LoadObj", &CekKOneksi::LoadObj)
                                        .build();
  return type;
}

void CekKOneksi::created() {
  game().keepAcrossScenes(self());
}

void CekKOneksi::start() {
  startSequence(reachable() ? OnConect() : TimeOFF());
}

void CekKOneksi::update() {
  startSequence(reachable() ? TimeON() : TimeOFF());
}

// The carrier and a local network both count.
bool CekKOneksi::reachable() const {
  return game().device().reachability() != Reachability::None;
}

Sequence CekKOneksi::TimeOFF() {
  co_await wait(2.0);
  game().show(ceknetUIOBJ);
  game().setAudioPaused(true);
  co_await wait(0.5);
  game().hide(LoadObj);
}

// The pause toggle stops time and the sound together; while it holds (time scale exactly 0) the
// sound is its to give back, or Escape would never silence the music.
Sequence CekKOneksi::TimeON() {
  game().show(LoadObj);
  if (game().timeScale() != 0.0f) {
    game().setAudioPaused(false);
  }
  co_await wait(2.0);
  game().hide(ceknetUIOBJ);
  game().hide(LoadObj);
}

Sequence CekKOneksi::OnConect() {
  game().show(LoadObj);
  co_await wait(1.0);
  game().hide(ceknetUIOBJ);
}

}  // namespace fb
