#include "services/cek_k_oneksi.h"

#include "platform/core/engine.h"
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
  engine().keepAcrossScenes(self());
}

void CekKOneksi::start() {
  startSequence(reachable() ? OnConect() : TimeOFF());
}

void CekKOneksi::update() {
  startSequence(reachable() ? TimeON() : TimeOFF());
}

// The carrier and a local network both count.
bool CekKOneksi::reachable() const {
  return engine().device().reachability() != Reachability::None;
}

Sequence CekKOneksi::TimeOFF() {
  co_await wait(2.0);
  engine().show(ceknetUIOBJ);
  engine().setAudioPaused(true);
  co_await wait(0.5);
  engine().hide(LoadObj);
}

Sequence CekKOneksi::TimeON() {
  engine().show(LoadObj);
  engine().setAudioPaused(false);
  co_await wait(2.0);
  engine().hide(ceknetUIOBJ);
  engine().hide(LoadObj);
}

Sequence CekKOneksi::OnConect() {
  engine().show(LoadObj);
  co_await wait(1.0);
  engine().hide(ceknetUIOBJ);
}

}  // namespace fb
