/*
 * Describes a component type without fields, which objects can carry as a marker.
 */
#include "shooting/point.h"

#include "platform/core/game.h"

namespace fb {

const ComponentType& Point::describe() {
  static const ComponentType type = ComponentTypeBuilder<Point>("Point").build();
  return type;
}

}  // namespace fb
