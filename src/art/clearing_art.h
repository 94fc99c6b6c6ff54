#pragma once

// The clearing levels' own pictures (viruses, splash, vial, stars, the culture dish) and sounds
// (pop, crack, sparkle), by asset name.

#include "platform/assets/asset_recipes.h"

namespace fb {

RecipeTable<PictureRecipe> clearingPictureRecipes();
RecipeTable<ClipRecipe> clearingSoundRecipes();

}  // namespace fb
