/*
 * Connects the buttons of the select screen to their scenes and locks those whose level is not
 * open yet. start() reads the saved flags once, so a flag written later shows only when the
 * component starts again. The lV actions load their scene without reading the flags; the lock
 * rests on the buttons.
 */
#include "progress/lv_select.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

// Level 1 has a scene name without a number; level 5 gives "Level5", the same text as its unlock
// key.
std::string clearingScene(int level) {
  return level == 1 ? "Level" : keys::family(keys::Level, level);
}

}  // namespace

const ComponentType& LvSelect::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<LvSelect> builder("LvSelect");
    // Numbering starts at 1, so array index 0 is BtnLv1.
    builder.arrayField("BtnLv", &LvSelect::BtnLv, 1);
    builder.action("lV1", &LvSelect::lV1)
        .action("lV2", &LvSelect::lV2)
        .action("lV3", &LvSelect::lV3)
        .action("lV4", &LvSelect::lV4)
        .action("lV5", &LvSelect::lV5)
        .action("lV6", &LvSelect::lV6)
        .action("lV7", &LvSelect::lV7)
        .action("lV8", &LvSelect::lV8)
        .action("lV9", &LvSelect::lV9)
        .action("lV10", &LvSelect::lV10)
        .action("lV11", &LvSelect::lV11)
        .action("lV12", &LvSelect::lV12)
        .action("KeMenu", &LvSelect::KeMenu);
    return builder.build();
  }();
  return type;
}

void LvSelect::start() {
  for (int level = 2; level <= 12; ++level) {
    // A key never written reads 0, so a level stays locked until exactly 1 is saved.
    const bool open = game().store().getInt(keys::family(keys::Level, level)) == 1;
    // Level 2 sits at index 1 and level 12 at index 11, the last of the array.
    game().setInteractable(BtnLv[static_cast<std::size_t>(level - 1)], open);
  }
}

void LvSelect::lV1() {
  game().loadScene(clearingScene(1));
}
void LvSelect::lV2() {
  game().loadScene(clearingScene(2));
}
void LvSelect::lV3() {
  game().loadScene(clearingScene(3));
}
void LvSelect::lV4() {
  game().loadScene(clearingScene(4));
}
void LvSelect::lV5() {
  game().loadScene(clearingScene(5));
}
void LvSelect::lV6() {
  game().loadScene(clearingScene(6));
}
void LvSelect::lV7() {
  game().loadScene(clearingScene(7));
}
void LvSelect::lV8() {
  game().loadScene(clearingScene(8));
}
void LvSelect::lV9() {
  game().loadScene(clearingScene(9));
}
void LvSelect::lV10() {
  game().loadScene(clearingScene(10));
}
void LvSelect::lV11() {
  game().loadScene(clearingScene(11));
}
void LvSelect::lV12() {
  game().loadScene(clearingScene(12));
}
void LvSelect::KeMenu() {
  game().loadScene("Menu");
}

}  // namespace fb
