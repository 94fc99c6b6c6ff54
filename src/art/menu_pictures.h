#pragma once

// The menu screens' own pictures: backdrop, level tiles, counters' icons, badges, roulette
// prizes and the payout burst. Names start with "menu_".

#include "platform/assets/asset_recipes.h"

namespace fb {

RecipeTable<PictureRecipe> menuPictureRecipes();

}  // namespace fb
