/*
 * Keeps one gun button in step with the progress store: a press records the button's gun number as
 * the chosen one and raises the flag named by GunNEW, and the frame update hides the badge once it
 * reads that flag.
 */
#include "menu/gun_select.h"

#include "platform/core/game.h"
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
  // Read from the store every frame, so a press in SelectON hides the badge at the next update.
  if (game().store().getInt(GunNEW) >= 1) {
    game().hide(NewObj);
  }
}

void GunSelect::SelectON() {
  game().store().setInt(keys::GunsLv, NoGun);
  game().store().setInt(GunNEW, 1);
}

}  // namespace fb
