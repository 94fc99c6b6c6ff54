/*
 * Records each frame where the frisbees in play stand on the screen and what they would be worth,
 * then compares this with the previous frame's record. A frisbee whose object has gone starts a
 * popup from its last record, since its position can no longer be read. Popups share four labels
 * used in turn and are moved by animate, which runs last so that a new label is placed in the same
 * frame that shows it.
 */
#include "shooting/hit_points.h"

#include <string>

#include "platform/core/game.h"
#include "shooting/enemy_script.h"

namespace fb {

const ComponentType& HitPoints::describe() {
  static const ComponentType type = ComponentTypeBuilder<HitPoints>("HitPoints")
                                        .field("Label1", &HitPoints::Label1)
                                        .field("Label2", &HitPoints::Label2)
                                        .field("Label3", &HitPoints::Label3)
                                        .field("Label4", &HitPoints::Label4)
                                        .build();
  return type;
}

void HitPoints::start() {
  const ObjectRef labels[] = {Label1, Label2, Label3, Label4};
  for (std::size_t i = 0; i < popups_.size(); ++i) {
    popups_[i].label = labels[i];
    game().hide(labels[i]);
  }
}

void HitPoints::update() {
  std::unordered_map<ObjectId, Seen> now;
  // The templates stand in a hidden group; launched copies stand at the root.
  for (ObjectId id : game().shownRoots()) {
    const GameObject* object = game().object(id);
    const auto* frisbee = object ? object->component<EnemyScript>() : nullptr;
    if (!frisbee) {
      continue;
    }
    if (const auto point = game().worldToScreen(object->position())) {
      // It breaks on a later physics step, a little older than now.
      now[id] = {*point, EnemyScript::pointsFor(frisbee->Special, frisbee->timer + game().fixedDeltaTime())};
    }
  }
  for (const auto& [id, last] : seen_) {
    // Missing from the new record is not enough, as a frisbee may only be hidden or without a
    // screen point; its object must be gone too. The swap below then forgets it, so it pops up
    // once.
    if (!now.contains(id) && !game().object(id)) {
      popUp(last);
    }
  }
  seen_ = std::move(now);
  animate();
}

void HitPoints::popUp(const Seen& broken) {
  Popup& popup = popups_[next_];
  // The index wraps 3 to 0, so a fifth break within 0.8 seconds takes over the oldest label.
  next_ = (next_ + 1) % popups_.size();
  popup.from = broken.point + glm::vec2(0.0f, kAbove);
  popup.age = 0.0f;
  game().setText(popup.label, "+" + std::to_string(broken.points));
  const glm::vec4 colour = broken.points == 50   ? glm::vec4(1.0f, 0.55f, 0.95f, 1.0f)
                           : broken.points == 10 ? glm::vec4(1.0f, 0.9f, 0.3f, 1.0f)
                                                 : glm::vec4(1.0f, 1.0f, 1.0f, 1.0f);
  game().setTextColor(popup.label, colour);
  game().show(popup.label);
}

void HitPoints::animate() {
  for (Popup& popup : popups_) {
    // A popup's age starts at the limit, so unused and finished ones are skipped.
    if (popup.age >= kShowSeconds) {
      continue;
    }
    popup.age += game().unscaledDeltaTime();
    GameObject* label = game().object(popup.label);
    if (!label || popup.age >= kShowSeconds) {
      game().hide(popup.label);
      continue;
    }
    // At age 0.4 of 0.8, t is 0.5 and the label stands 20 pixels above its start.
    const float t = popup.age / kShowSeconds;
    label->setPosition(glm::vec3(popup.from + glm::vec2(0.0f, kRise * t), 0.0f));
  }
}

}  // namespace fb
