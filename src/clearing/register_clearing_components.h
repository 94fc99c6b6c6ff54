/*
 * Declares the single call that adds the clearing component types to a registry.
 */
#pragma once

namespace fb {
class ComponentRegistry;
void registerClearingComponents(ComponentRegistry& registry);
}  // namespace fb
