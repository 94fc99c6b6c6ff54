/*
 * Declares the call that adds the progress components to a registry.
 */
#pragma once

namespace fb {
class ComponentRegistry;
void registerProgressComponents(ComponentRegistry& registry);
}  // namespace fb
