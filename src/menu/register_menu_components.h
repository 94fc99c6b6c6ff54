/*
 * Declares the call that registers the menu's component types.
 */
#pragma once

namespace fb {
class ComponentRegistry;
void registerMenuComponents(ComponentRegistry& registry);
}  // namespace fb
