#pragma once

// The game's sound clips, by asset name: 44.1 kHz, 16-bit. Effects are mono one-shots; the music
// loops are stereo and loop seamlessly.

#include "platform/assets/asset_recipes.h"

namespace fb {

// The effects: click, hit, break, the slow-motion whooshes, coin.
RecipeTable<ClipRecipe> soundRecipes();

// The music loops, "music_menu" and "music_play"; about a fifth of a second each to make.
RecipeTable<ClipRecipe> musicRecipes();

}  // namespace fb
