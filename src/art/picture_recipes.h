#pragma once

// The game's UI pictures, by asset name. Transparent backgrounds, antialiased edges. Plain "white"
// is the platform's own. The logo draws its lettering with the recipe's text rasterizer; where
// that is unavailable, it shows its emblem only.

#include "platform/assets/asset_recipes.h"

namespace fb {

RecipeTable<PictureRecipe> pictureRecipes();

}  // namespace fb
