#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fb {

// Generators by asset name; an asset is made on demand by the recipe of its name.
template <typename Recipe>
using RecipeTable = std::vector<std::pair<std::string, Recipe>>;

// What the recipe of `name` makes from `arguments`; nothing when no recipe has that name.
template <typename Recipe, typename... Arguments>
auto makeByName(const RecipeTable<Recipe>& table, std::string_view name, Arguments&&... arguments)
    -> std::optional<std::invoke_result_t<const Recipe&, Arguments...>> {
  for (const auto& [recipeName, recipe] : table) {
    if (recipeName == name) {
      return recipe(std::forward<Arguments>(arguments)...);
    }
  }
  return std::nullopt;
}

}  // namespace fb
