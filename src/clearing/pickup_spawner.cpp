/*
 * Drops coins and at most one vial on the clearing field while the nest says the level is being
 * played. The first played frame draws the times of the first coin and perhaps of the vial; later
 * frames add up elapsed time and compare it with them. The FieldPickup children are a pool in
 * which a hidden child is free to be used again.
 */
#include "clearing/pickup_spawner.h"

#include "clearing/field_pickup.h"
#include "clearing/lv_manager.h"
#include "clearing/virus_nest.h"
#include "platform/core/game.h"
#include "platform/random/random_source.h"

namespace fb {
namespace {

constexpr float kInset = 50.0f;  // game pixels from the field's edge

}  // namespace

const ComponentType& PickupSpawner::describe() {
  static const ComponentType type = ComponentTypeBuilder<PickupSpawner>("PickupSpawner")
                                        .field("Nest", &PickupSpawner::Nest)
                                        .field("CoinEvery", &PickupSpawner::CoinEvery)
                                        .field("VialChance", &PickupSpawner::VialChance)
                                        .build();
  return type;
}

void PickupSpawner::update() {
  const auto* nest = game().component<VirusNest>(Nest);
  if (!nest || !nest->playing()) {
    return;
  }
  if (!planned_) {
    // Timer is read in the first played frame, before much of the countdown has gone, so the
    // vial's moment is a share of nearly the whole play.
    const auto* level = game().component<LVmanager>(nest->Manager);
    plan(level ? level->Timer : 0.0f);
  }
  elapsed_ += game().deltaTime();
  if (elapsed_ >= nextCoin_) {
    // The next time is set even if no coin is idle, so a full field skips a coin instead of owing
    // it. With CoinEvery 6 the gap is 3.6 to 8.4 seconds.
    nextCoin_ = elapsed_ + CoinEvery * (0.6f + 0.8f * game().random().unit());
    if (FieldPickup* coin = idle(false)) {
      drop(*coin);
    }
  }
  if (vialAt_ >= 0.0f && elapsed_ >= vialAt_) {
    // Cleared before the search, so the vial gets a single try in a play.
    vialAt_ = -1.0f;
    if (FieldPickup* vial = idle(true)) {
      drop(*vial);
    }
  }
}

void PickupSpawner::plan(float playSeconds) {
  planned_ = true;
  nextCoin_ = CoinEvery * (0.6f + 0.8f * game().random().unit());
  if (game().random().unit() < VialChance) {
    // With 50 seconds to play the vial comes between 12.5 and 37.5 seconds.
    vialAt_ = playSeconds * (0.25f + 0.5f * game().random().unit());
  }
}

FieldPickup* PickupSpawner::idle(bool vial) const {
  for (ObjectId child : object().children()) {
    auto* pickup = game().component<FieldPickup>(ObjectRef{child});
    if (pickup && pickup->DoublesExp == vial && !pickup->object().activeSelf()) {
      return pickup;
    }
  }
  return nullptr;
}

// Uses the nest unchecked: update() has already returned if there is none.
void PickupSpawner::drop(FieldPickup& pickup) {
  const auto* nest = game().component<VirusNest>(Nest);
  const glm::vec2 low = nest->FieldMin + glm::vec2(kInset);
  const glm::vec2 high = nest->FieldMax - glm::vec2(kInset);
  const glm::vec2 share(game().random().unit(), game().random().unit());
  pickup.appear(low + (high - low) * share);
}

}  // namespace fb
