/*
 * Hands the registry the type description of each menu component, built by that component's
 * describe() on its first call; a new menu component needs its own line here.
 */
#include "menu/register_menu_components.h"

#include "menu/bonus_roll.h"
#include "menu/gun_select.h"
#include "menu/gun_shop.h"
#include "menu/manager.h"
#include "menu/thropy.h"
#include "menu/trophy_unlock.h"
#include "platform/core/component_registry.h"

namespace fb {

void registerMenuComponents(ComponentRegistry& registry) {
  registry.add(MANAGER::describe());
  registry.add(gunSHOP::describe());
  registry.add(GunSelect::describe());
  registry.add(tROPHYuNLOCK::describe());
  registry.add(Thropy::describe());
  registry.add(BonusROll::describe());
}

}  // namespace fb
