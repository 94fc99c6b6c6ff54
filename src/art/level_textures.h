#pragma once

// Textures of the shooting levels beyond the hall's own: the tough frisbee, whole and cracked.

#include "platform/assets/asset_recipes.h"

namespace fb {

RecipeTable<TextureRecipe> levelTextureRecipes();

}  // namespace fb
