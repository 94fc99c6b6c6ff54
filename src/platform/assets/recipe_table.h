#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fb {

// Generators by asset name; an asset is made on demand by the recipe of its name.
template <typename Recipe>
using RecipeTable = std::vector<std::pair<std::string, Recipe>>;

template <typename Recipe>
const Recipe* findRecipe(const RecipeTable<Recipe>& table, std::string_view name) {
  for (const auto& [recipeName, recipe] : table) {
    if (recipeName == name) {
      return &recipe;
    }
  }
  return nullptr;
}

}  // namespace fb
