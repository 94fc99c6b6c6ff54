/*
 * Enables each trophy button from its stored state when the screen starts, then lets a press show
 * one trophy and its name. The three actions differ only in the number they pass to showTrophy().
 */
#include "menu/thropy.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

constexpr const char* kTrophyNames[] = {"SILVER", "BRONZE", "GOLD"};

}  // namespace

const ComponentType& Thropy::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<Thropy> builder("Thropy");
    builder.arrayField("TrophyBTN", &Thropy::TrophyBTN, 1);
    builder.arrayField("Trophy", &Thropy::Trophy, 1);
    builder.field("NamaTrophy", &Thropy::NamaTrophy)
        .action("Trophy1ON", &Thropy::Trophy1ON)
        .action("Trophy2ON", &Thropy::Trophy2ON)
        .action("Trophy3ON", &Thropy::Trophy3ON);
    return builder.build();
  }();
  return type;
}

void Thropy::start() {
  for (int trophy = 1; trophy <= 3; ++trophy) {
    // Nonzero covers both a trophy just won (1) and one already announced (2).
    const bool won = game().store().getInt(keys::family(keys::Trophy, trophy)) != 0;
    game().setInteractable(TrophyBTN[static_cast<std::size_t>(trophy - 1)], won);
  }
  game().setText(NamaTrophy, "");
}

// Takes 1 to 3 only, since the number indexes the arrays unchecked. Going through all three
// objects hides the one shown before.
void Thropy::showTrophy(int trophy) {
  for (int other = 1; other <= 3; ++other) {
    game().setActive(Trophy[static_cast<std::size_t>(other - 1)], other == trophy);
  }
  game().setText(NamaTrophy, kTrophyNames[trophy - 1]);
}

void Thropy::Trophy1ON() {
  showTrophy(1);
}
void Thropy::Trophy2ON() {
  showTrophy(2);
}
void Thropy::Trophy3ON() {
  showTrophy(3);
}

}  // namespace fb
