/*
 * Walks the shown root objects each frame and dresses tough frisbees by how much health they have
 * lost. The health a frisbee has when first seen is the baseline that later frames are measured
 * against, so its wear is relative to its own start. A texture is set only on first sight and when
 * the wear changes.
 */
#include "shooting/tough_look.h"

#include <algorithm>

#include "platform/core/game.h"
#include "shooting/enemy_script.h"

namespace fb {

const ComponentType& ToughLook::describe() {
  static const ComponentType type = ComponentTypeBuilder<ToughLook>("ToughLook")
                                        .field("NormalHealth", &ToughLook::NormalHealth)
                                        .field("Tough", &ToughLook::Tough)
                                        .field("Cracked", &ToughLook::Cracked)
                                        .field("Shattered", &ToughLook::Shattered)
                                        .build();
  return type;
}

void ToughLook::update() {
  std::unordered_map<ObjectId, Worn> now;
  for (ObjectId id : game().shownRoots()) {
    const GameObject* object = game().object(id);
    const auto* frisbee = object ? object->component<EnemyScript>() : nullptr;
    if (!frisbee) {
      continue;
    }
    const auto known = tough_.find(id);
    if (known == tough_.end()) {
      // With NormalHealth at 2, a frisbee with 3 is recorded and dressed, while one with 2 is
      // passed over and tested again next frame.
      if (frisbee->health > NormalHealth) {
        now[id] = {frisbee->health, Wear::Whole};
        dress(*object, Tough);
      }
      continue;
    }
    Worn worn = known->second;
    if (const Wear wear = wearOf(worn, frisbee->health); wear != worn.wear) {
      worn.wear = wear;
      dress(*object, textureOf(wear));
    }
    now[id] = worn;
  }
  // Only frisbees seen this frame were carried into the new map, so this drops the ones that are
  // gone.
  tough_ = std::move(now);
}

// Wear only grows: health is never given back, and a look that went back would read as healing.
ToughLook::Wear ToughLook::wearOf(const Worn& worn, std::int32_t health) {
  Wear wear = Wear::Whole;
  if (health < worn.health) {
    wear = Wear::Cracked;
  }
  // Tested last so that it overrides Cracked. From a first health of 15, the half is 7: 10 left is
  // Cracked, 5 left is Shattered.
  if (health <= worn.health / 2) {
    wear = Wear::Shattered;
  }
  return std::max(wear, worn.wear);
}

const TextureRef& ToughLook::textureOf(Wear wear) const {
  switch (wear) {
    case Wear::Whole:
      return Tough;
    case Wear::Cracked:
      return Cracked;
    case Wear::Shattered:
      break;
  }
  return Shattered;
}

// The texture goes on the frisbee's drawn parts, its children with a mesh.
void ToughLook::dress(const GameObject& frisbee, const TextureRef& texture) {
  for (ObjectId child : frisbee.children()) {
    const GameObject* part = game().object(child);
    if (part && part->mesh) {
      game().setMainTexture(ObjectRef{child}, texture);
    }
  }
}

}  // namespace fb
