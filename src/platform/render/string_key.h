#pragma once

// Hashing for maps keyed by std::string that are looked up by std::string_view, so that a lookup
// each frame allocates nothing.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fb {

struct StringKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <typename T>
using StringMap = std::unordered_map<std::string, T, StringKeyHash, std::equal_to<>>;

}  // namespace fb
