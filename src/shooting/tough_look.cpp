#include "shooting/tough_look.h"

#include "platform/core/game.h"
#include "shooting/enemy_script.h"

namespace fb {

const ComponentType& ToughLook::describe() {
  static const ComponentType type = ComponentTypeBuilder<ToughLook>("ToughLook")
                                        .field("NormalHealth", &ToughLook::NormalHealth)
                                        .field("Tough", &ToughLook::Tough)
                                        .field("Cracked", &ToughLook::Cracked)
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
      if (frisbee->health > NormalHealth) {
        now[id] = {frisbee->health, false};
        dress(*object, Tough);
      }
      continue;
    }
    Worn worn = known->second;
    if (!worn.cracked && frisbee->health < worn.health) {
      worn.cracked = true;
      dress(*object, Cracked);
    }
    now[id] = worn;
  }
  tough_ = std::move(now);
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
