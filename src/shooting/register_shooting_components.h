/*
 * Declares the call that adds the shooting components to a registry.
 */
#pragma once

namespace fb {
class ComponentRegistry;
void registerShootingComponents(ComponentRegistry& registry);
}  // namespace fb
