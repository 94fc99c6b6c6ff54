/*
 * Gives each new name the next index from 0, with views and map keys pointing at the deque's own
 * copy.
 */
#include "platform/store/key_table.h"

namespace fb {

std::uint32_t KeyTable::indexOf(std::string_view name) {
  if (auto found = indexByName_.find(name); found != indexByName_.end()) {
    return found->second;
  }
  const auto index = static_cast<std::uint32_t>(views_.size());
  const std::string_view stored = names_.emplace_back(name);
  views_.push_back(stored);
  indexByName_.emplace(stored, index);
  return index;
}

}  // namespace fb
