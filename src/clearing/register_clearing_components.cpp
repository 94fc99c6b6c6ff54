/*
 * Hands the type description of each clearing component listed below to the caller's registry, and
 * does nothing else. A new clearing component needs its own line here to be added by this call.
 */
#include "clearing/register_clearing_components.h"

#include "clearing/field_pickup.h"
#include "clearing/lv_manager.h"
#include "clearing/pickup_spawner.h"
#include "clearing/saved_stars.h"
#include "clearing/touch_field.h"
#include "clearing/unlock_by_stars.h"
#include "clearing/virus.h"
#include "clearing/virus_nest.h"
#include "platform/core/component_registry.h"

namespace fb {

void registerClearingComponents(ComponentRegistry& registry) {
  registry.add(LVmanager::describe());
  registry.add(Virus::describe());
  registry.add(VirusNest::describe());
  registry.add(FieldPickup::describe());
  registry.add(PickupSpawner::describe());
  registry.add(TouchField::describe());
  registry.add(UnlockByStars::describe());
  registry.add(SavedStars::describe());
}

}  // namespace fb
