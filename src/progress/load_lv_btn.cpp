/*
 * Two button actions follow the same path: write a flag if UseInt is set, play the click, then ask
 * for the scene. They differ in the scene they open and in the key they write.
 */
#include "progress/load_lv_btn.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {

const ComponentType& LoadLvBTN::describe() {
  static const ComponentType type = ComponentTypeBuilder<LoadLvBTN>("LoadLvBTN")
                                        .field("NameLv", &LoadLvBTN::NameLv)
                                        .field("NameLv2", &LoadLvBTN::NameLv2)
                                        .field("audioSource", &LoadLvBTN::audioSource)
                                        .field("Klicksound", &LoadLvBTN::Klicksound)
                                        .field("UseInt", &LoadLvBTN::UseInt)
                                        .field("prefName", &LoadLvBTN::prefName)
                                        .action("LoadLEVEL", &LoadLvBTN::LoadLEVEL)
                                        .action("LoadLEVEL2", &LoadLvBTN::LoadLEVEL2)
                                        .build();
  return type;
}

void LoadLvBTN::LoadLEVEL() {
  // This action writes the fixed key FristTime and ignores prefName; with prefName at its default,
  // both actions write the same key.
  if (UseInt) {
    game().store().setInt(keys::FristTime, 1);
  }
  game().playOnce(audioSource, Klicksound);
  game().loadScene(NameLv);
}

void LoadLvBTN::LoadLEVEL2() {
  // Here the key is whatever prefName holds, so the scene data decides which flag becomes 1.
  if (UseInt) {
    game().store().setInt(prefName, 1);
  }
  game().playOnce(audioSource, Klicksound);
  game().loadScene(NameLv2);
}

}  // namespace fb
