/*
 * Declares the call that registers the advert component types.
 */
#pragma once

namespace fb {
class ComponentRegistry;
void registerAdsComponents(ComponentRegistry& registry);
}  // namespace fb
