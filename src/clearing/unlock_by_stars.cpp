/*
 * Decides at the moment of the press whether the button may write its unlock flag, by comparing
 * the level's current star count with the number needed.
 */
#include "clearing/unlock_by_stars.h"

#include "clearing/lv_manager.h"
#include "platform/core/game.h"
#include "progress/load_lv_btn.h"

namespace fb {

const ComponentType& UnlockByStars::describe() {
  static const ComponentType type = ComponentTypeBuilder<UnlockByStars>("UnlockByStars")
                                        .field("Manager", &UnlockByStars::Manager)
                                        .field("Button", &UnlockByStars::Button)
                                        .field("StarsNeeded", &UnlockByStars::StarsNeeded)
                                        .action("CheckStars", &UnlockByStars::CheckStars)
                                        .build();
  return type;
}

void UnlockByStars::CheckStars() {
  auto* button = game().component<LoadLvBTN>(Button);
  const auto* level = game().component<LVmanager>(Manager);
  if (button) {
    // Written both ways, so a press with too few stars also disarms an earlier yes. Without a
    // level the answer is no.
    button->UseInt = level && level->StarNOw >= StarsNeeded;
  }
}

}  // namespace fb
