/*
 * Finds an element's screen rectangle by carrying edge shifts from the screen down through its
 * ancestors, then applying its own anchors to its designed rectangle.
 */
#include "platform/ui/ui_layout.h"

#include <vector>

#include "platform/core/world.h"

namespace fb {
namespace {

// The region an object's element is anchored in: the screen, moved by each UI ancestor in turn.
EdgeShift regionOf(const World& world, const GameObject& object, glm::vec2 screenSize) {
  // Parent links lead upwards but shifts build from the root down, so the chain is collected first
  // and walked backwards.
  std::vector<const GameObject*> ancestors;
  for (const GameObject* up = world.get(object.parent()); up; up = world.get(up->parent())) {
    ancestors.push_back(up);
  }
  EdgeShift region = screenShift(screenSize);
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
    if ((*it)->ui) {
      region = anchoredShift((*it)->ui->anchors, region);
    }
  }
  return region;
}

}  // namespace

ScreenRect screenRectOf(const World& world, const GameObject& object, glm::vec2 screenSize) {
  const EdgeShift region = regionOf(world, object, screenSize);
  if (!object.ui) {
    // Default anchors are Low on both axes, so the point follows the region's left and bottom
    // edges.
    return placeRect({glm::vec2(object.position()), glm::vec2(0.0f)}, anchoredShift(UiAnchors{}, region));
  }
  const ScreenRect designed{glm::vec2(object.position()), object.ui->size * glm::vec2(object.lossyScale())};
  return placeRect(designed, anchoredShift(object.ui->anchors, region));
}

}  // namespace fb
