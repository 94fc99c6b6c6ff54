#include "clearing/touch_field.h"

#include "clearing/tappable.h"
#include "clearing/virus_nest.h"
#include "platform/core/game.h"

namespace fb {

const ComponentType& TouchField::describe() {
  static const ComponentType type =
      ComponentTypeBuilder<TouchField>("TouchField").field("Nest", &TouchField::Nest).build();
  return type;
}

void TouchField::update() {
  const InputState& input = game().input();
  const auto* nest = game().component<VirusNest>(Nest);
  if (input.touchCount < 1 || input.firstPhase != TouchPhase::Began || !nest || !nest->playing()) {
    return;
  }
  if (game().timeScale() <= 0.0f) {
    return;  // paused: the field is frozen and takes no touches
  }
  Tappable* chosen = nullptr;
  // Later children are drawn over earlier ones, so the last match of the highest priority wins.
  for (ObjectId child : object().children()) {
    const GameObject* candidate = game().object(child);
    if (!candidate || !candidate->activeInHierarchy()) {
      continue;
    }
    for (const auto& component : candidate->components()) {
      auto* tappable = dynamic_cast<Tappable*>(component.get());
      if (tappable && tappable->covers(input.firstPosition) &&
          (!chosen || tappable->tapPriority() >= chosen->tapPriority())) {
        chosen = tappable;
      }
    }
  }
  if (chosen) {
    chosen->tapped();
  }
}

}  // namespace fb
