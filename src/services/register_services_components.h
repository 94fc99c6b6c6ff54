/*
 * Declares the call that adds the service components to a registry.
 */
#pragma once

namespace fb {
class ComponentRegistry;
void registerServicesComponents(ComponentRegistry& registry);
}  // namespace fb
