#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fb {

// Key names and their dense indices. Names are never moved or freed while the table lives, so the
// views it hands out stay valid and may be read from another thread once published to it.
class KeyTable {
 public:
  // The index of name, adding it as the next index when it is new.
  std::uint32_t indexOf(std::string_view name);

  std::string_view name(std::uint32_t index) const { return views_[index]; }
  std::size_t size() const { return views_.size(); }

 private:
  std::deque<std::string> names_;
  std::vector<std::string_view> views_;
  std::unordered_map<std::string_view, std::uint32_t> indexByName_;
};

}  // namespace fb
