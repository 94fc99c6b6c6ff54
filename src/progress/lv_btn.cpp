/*
 * GO() passes the level on through the store: NoLv is saved before the scene change, because the
 * Loading component reads it in its start().
 */
#include "progress/lv_btn.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {

const ComponentType& LvBTN::describe() {
  static const ComponentType type =
      ComponentTypeBuilder<LvBTN>("LvBTN").field("NoLv", &LvBTN::NoLv).action("GO", &LvBTN::GO).build();
  return type;
}

void LvBTN::GO() {
  game().store().setInt(keys::NoLv, NoLv);
  game().loadScene("Loading");
}

}  // namespace fb
