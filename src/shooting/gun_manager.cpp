/*
 * Mirrors saved progress onto the gun panel every frame. followOwnership reads the chosen level
 * into NoGUN and enables the buttons of owned guns; showChosenGun then turns that level into a
 * texture, two figures and one active gun object. This order matters because the second step reads
 * what the first stored, and the texts are written last from the resulting figures.
 */
#include "shooting/gun_manager.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "platform/ui/number_text.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

// Index: the stored gun level 0..8.
constexpr float kSeconds[] = {0.5f, 0.5f, 0.8f, 1.0f, 1.3f, 1.5f, 1.8f, 2.0f, 2.5f};

}  // namespace

const ComponentType& GUNmanager::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<GUNmanager> builder("GUNmanager");
    builder.field("NoGUN", &GUNmanager::NoGUN)
        .field("GUNLvUI", &GUNmanager::GUNLvUI)
        .field("GUNLv", &GUNmanager::GUNLv)
        .field("UNSecUI", &GUNmanager::UNSecUI)
        .field("GUNSec", &GUNmanager::GUNSec)
        .field("Gun", &GUNmanager::Gun);
    builder.arrayField("Gun", &GUNmanager::GunTexture, 1);
    builder.arrayField("GunJipe", &GUNmanager::GunJipe, 1);
    builder.arrayField("BtnGun", &GUNmanager::BtnGun, 2);
    builder.arrayField("NEW", &GUNmanager::NEW, 2);
    return builder.build();
  }();
  return type;
}

const float* GUNmanager::secondsOf(int gunsLv) {
  // The pointer leads into the static table, so it stays valid after the call; null marks a level
  // outside 0..8.
  return gunsLv >= 0 && gunsLv <= 8 ? &kSeconds[gunsLv] : nullptr;
}

void GUNmanager::start() {
  followOwnership();
}

void GUNmanager::update() {
  followOwnership();
  showChosenGun();
  game().setText(GUNLvUI, numberText(GUNLv));
  game().setText(UNSecUI, numberText(GUNSec));
}

// A badge is shown for every owned gun; it is never hidden here.
void GUNmanager::followOwnership() {
  NoGUN = game().store().getInt(keys::GunsLv);
  for (int gun = 2; gun <= 8; ++gun) {
    // Guns 2..8 fill slots 0..6; gun 1 has no button or badge here.
    const auto slot = static_cast<std::size_t>(gun - 2);
    const bool owned = game().store().getInt(keys::family(keys::GUNSno, gun)) >= 1;
    game().setInteractable(BtnGun[slot], owned);
    if (owned) {
      game().show(NEW[slot]);
    }
  }
}

// A stored gun outside 0..8 leaves the model, the gun objects and the figures as they were.
void GUNmanager::showChosenGun() {
  const float* seconds = secondsOf(NoGUN);
  if (!seconds) {
    return;
  }
  // Levels 0 and 1 both use texture index 0 and show 0.5 seconds; level 8 uses index 7 and shows
  // 2.5.
  const int gun = NoGUN == 0 ? 1 : NoGUN;
  game().setMainTexture(Gun, GunTexture[static_cast<std::size_t>(gun - 1)]);
  GUNSec = *seconds;
  GUNLv = gun;
  for (int other = 1; other <= 8; ++other) {
    game().setActive(GunJipe[static_cast<std::size_t>(other - 1)], other == gun);
  }
}

}  // namespace fb
