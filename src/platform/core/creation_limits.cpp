/*
 * Checks a copy's object count against the live limit first and the per-frame limit second, and
 * returns the first problem found without counting anything itself.
 */
#include "platform/core/creation_limits.h"

namespace fb {

std::string CreationLimits::refusal(std::size_t liveObjects, std::size_t count) const {
  // Reaching a limit exactly passes: 49,990 alive plus 10 goes on, plus 11 is refused.
  if (liveObjects + count > kMostObjects) {
    return "a copy of " + std::to_string(count) + " objects would pass the limit of " +
           std::to_string(kMostObjects) + " objects alive (does a template copy itself?)";
  }
  if (madeThisFrame_ + count > kMostMadePerFrame) {
    return "a copy of " + std::to_string(count) + " objects would pass the limit of " +
           std::to_string(kMostMadePerFrame) + " objects made in one frame (does a template copy itself?)";
  }
  return "";
}

}  // namespace fb
