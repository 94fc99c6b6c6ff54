#include "menu/gun_select.h"

#include "platform/core/engine.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {

const ComponentType& GunSelect::describe() {
  static const ComponentType type = ComponentTypeBuilder<GunSelect>("GunSelect")
                                        .field("NoGun", &GunSelect::NoGun)
                                        .field("GunNEW", &GunSelect::GunNEW)
                                        .field("NewObj", &GunSelect::NewObj)
                                        .action("SelectON", &GunSelect::SelectON)
                                        .build();
  return type;
}

void GunSelect::update() {
  if (engine().store().getInt(GunNEW) >= 1) {
    engine().hide(NewObj);
  }
}

void GunSelect::SelectON() {
  engine().store().setInt(keys::GunsLv, NoGun);
  engine().store().setInt(GunNEW, 1);
}

}  // namespace fb
