#pragma once

// Where the UI elements of the object tree stand on a screen of a given size, by their anchors.

#include <glm/glm.hpp>

#include "platform/ui/ui_anchor.h"

namespace fb {

class GameObject;
class World;

// The laid-out rectangle of an object's UI element (its designed centre is its world position,
// its designed size the element's size times the object's scale). An object without a UI element
// passes its region on to its children unchanged, and has a rectangle of size 0 at its position.
ScreenRect screenRectOf(const World& world, const GameObject& object, glm::vec2 screenSize);

}  // namespace fb
