/*
 * Runs the gun shop on top of the progress store, which holds the balance and one owned flag per
 * gun. A selection only records the gun number and opens the panel; the next update copies that
 * gun's offer into the fields and redraws from them. A purchase reads the store again instead of
 * relying on those fields, writes the new balance and the owned flag, then closes the panel and
 * shows a timed notice.
 */
#include "menu/gun_shop.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "platform/ui/number_text.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

// Ordered by gun number from gun 2, as price, speed, focus: the first row is gun 2 and the last
// gun 8. offer() indexes by position, so a row added or moved must keep that order and match its
// range check.
constexpr gunSHOP::Offer kOffers[] = {
    {2000, 70, 0.3f},   {2500, 80, 0.5f},   {5000, 90, 0.8f},   {6000, 100, 1.0f},
    {10000, 110, 1.2f}, {15000, 120, 1.5f}, {20000, 150, 2.0f},
};
// The values at which the rating bars are full: gun 8's speed of 150 fills its bar, while its
// focus of 2.0 fills 0.4 of the other.
constexpr float kFullSpeed = 150.0f;
constexpr float kFullFocus = 5.0f;

}  // namespace

const ComponentType& gunSHOP::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<gunSHOP> builder("gunSHOP");
    builder.field("GunSelect", &gunSHOP::GunSelect)
        .field("Price", &gunSHOP::Price)
        .field("Speed", &gunSHOP::Speed)
        .field("Focus", &gunSHOP::Focus)
        .field("BuyPanel", &gunSHOP::BuyPanel)
        .field("PriceUI", &gunSHOP::PriceUI)
        .field("SpeedUI", &gunSHOP::SpeedUI)
        .field("FocusUI", &gunSHOP::FocusUI)
        .field("LvUI", &gunSHOP::LvUI)
        .field("GunCam", &gunSHOP::GunCam)
        .field("BTNbuy", &gunSHOP::BTNbuy)
        .field("Coin", &gunSHOP::Coin)
        .field("COINUI", &gunSHOP::COINUI)
        .field("StarUI", &gunSHOP::StarUI)
        .field("AllStar", &gunSHOP::AllStar)
        .field("TotalPrice", &gunSHOP::TotalPrice);
    // The last argument is the number of the first element, so the names run from OWNED2, matching
    // guns 2 to 8.
    builder.arrayField("OWNED", &gunSHOP::OWNED, 2);
    builder.field("OWNEDBUY", &gunSHOP::OWNEDBUY).field("Gun", &gunSHOP::Gun);
    // Numbered from 1, so Gun1 to Gun8 stay distinct from the single field Gun above.
    builder.arrayField("Gun", &gunSHOP::GunTexture, 1);
    builder.field("BuyDONE", &gunSHOP::BuyDONE)
        .field("GunsPref", &gunSHOP::GunsPref)
        .action("SelectGUN2", &gunSHOP::SelectGUN2)
        .action("SelectGUN3", &gunSHOP::SelectGUN3)
        .action("SelectGUN4", &gunSHOP::SelectGUN4)
        .action("SelectGUN5", &gunSHOP::SelectGUN5)
        .action("SelectGUN6", &gunSHOP::SelectGUN6)
        .action("SelectGUN7", &gunSHOP::SelectGUN7)
        .action("SelectGUN8", &gunSHOP::SelectGUN8)
        .action("BUY", &gunSHOP::BUY)
        .action("CLOSEBUY", &gunSHOP::CLOSEBUY)
        .action("Add100000", &gunSHOP::Add100000);
    return builder.build();
  }();
  return type;
}

const gunSHOP::Offer* gunSHOP::offer(int gun) {
  return gun >= 2 && gun <= 8 ? &kOffers[gun - 2] : nullptr;
}

// Selecting gun 0 makes offer() return null, so the price and ratings keep their present values
// until a gun is tapped. The star total is summed only here, whereas update() reads the balance
// again each frame.
void gunSHOP::start() {
  GunSelect = 0;
  Coin = game().store().getInt(keys::Coin);
  AllStar = 0;
  for (int level = 1; level <= 20; ++level) {
    AllStar = saturatingAdd(AllStar, game().store().getInt(keys::family(keys::StarLv, level)));
  }
  showOwnedMarkers();
}

// Any nonzero flag counts as owned; BUY() writes 1.
bool gunSHOP::owned(int gun) {
  return game().store().getInt(keys::family(keys::GUNSno, gun)) != 0;
}

void gunSHOP::showOwnedMarkers() {
  for (int gun = 2; gun <= 8; ++gun) {
    game().setActive(OWNED[static_cast<std::size_t>(gun - 2)], owned(gun));
  }
}

void gunSHOP::update() {
  Coin = game().store().getInt(keys::Coin);
  showOwnedMarkers();
  // Must come before the button and texts below, which read the Price, Speed and Focus it sets;
  // otherwise they would show the previous gun for a frame after a tap.
  applySelection();
  // Holding exactly the price is enough.
  game().setInteractable(BTNbuy, Coin >= Price);
  game().setText(PriceUI, numberText(Price));
  game().setText(LvUI, numberText(GunSelect));
  game().setFill(SpeedUI, Speed / kFullSpeed);
  game().setFill(FocusUI, Focus / kFullFocus);
  game().setText(COINUI, numberText(Coin));
  game().setText(StarUI, numberText(AllStar));
}

void gunSHOP::applySelection() {
  const Offer* selected = offer(GunSelect);
  if (!selected) {
    return;
  }
  // The textures include gun 1, hence the offset of 1, while the offers and owned markers begin at
  // gun 2 and use an offset of 2.
  game().setMainTexture(Gun, GunTexture[static_cast<std::size_t>(GunSelect - 1)]);
  GunsPref = keys::family(keys::GUNSno, GunSelect);
  Price = selected->price;
  Speed = selected->speed;
  Focus = selected->focus;
}

// The price and ratings are left to the next update(). The owned mark in the panel is set only
// here, which is enough because a purchase closes the panel.
void gunSHOP::selectGun(int gun) {
  GunSelect = gun;
  game().show(BuyPanel);
  game().show(GunCam);
  game().setActive(OWNEDBUY, owned(gun));
}

void gunSHOP::SelectGUN2() {
  selectGun(2);
}
void gunSHOP::SelectGUN3() {
  selectGun(3);
}
void gunSHOP::SelectGUN4() {
  selectGun(4);
}
void gunSHOP::SelectGUN5() {
  selectGun(5);
}
void gunSHOP::SelectGUN6() {
  selectGun(6);
}
void gunSHOP::SelectGUN7() {
  selectGun(7);
}
void gunSHOP::SelectGUN8() {
  selectGun(8);
}

// The button's enabled state is not trusted alone: the checks read the store at the press, so
// several presses in one frame buy once and coins never go to an owned gun or to nothing.
bool gunSHOP::canBuy() {
  const Offer* selected = offer(GunSelect);
  return selected && !owned(GunSelect) && game().store().getInt(keys::Coin) >= selected->price;
}

// canBuy() has to pass first: it guarantees that offer() is not null below and that the balance
// covers the price.
void gunSHOP::BUY() {
  if (!canBuy()) {
    return;
  }
  // Taken from the offer again because the Price field still belongs to the earlier selection if
  // no update has run since the tap.
  Price = offer(GunSelect)->price;
  GunsPref = keys::family(keys::GUNSno, GunSelect);
  Coin = game().store().getInt(keys::Coin);
  // With 6000 coins and gun 3 at 2500, 3500 is stored.
  TotalPrice = Coin - Price;
  game().store().setInt(keys::Coin, TotalPrice);
  // From here canBuy() refuses this gun, so another press in the same frame charges nothing.
  game().store().setInt(GunsPref, 1);
  game().hide(BuyPanel);
  game().hide(GunCam);
  startSequence(BUYDone());
}

// Both store writes are done before this starts, so the purchase does not depend on the wait
// finishing.
Sequence gunSHOP::BUYDone() {
  game().show(BuyDONE);
  co_await wait(3.0);
  game().hide(BuyDONE);
}

// GunSelect is kept, so update() goes on applying the last gun behind the closed panel.
void gunSHOP::CLOSEBUY() {
  game().hide(BuyPanel);
  game().hide(GunCam);
}

void gunSHOP::Add100000() {
  game().store().setInt(keys::Coin, 100000);
}

}  // namespace fb
