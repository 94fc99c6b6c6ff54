#pragma once

// Textures for 3D surfaces, by asset name. Opaque, tiling where they are
// meant to repeat (floor, wall, wood, metal, launcher, guns); the frisbee textures map polar.

#include "platform/assets/asset_recipes.h"

namespace fb {

// Plain "white" is the platform's own.
RecipeTable<TextureRecipe> textureRecipes();

}  // namespace fb
