#pragma once

namespace fb {

// Registers every recipe table of the game's art with the platform (platform/assets/asset_recipes.h).
// Call at start-up, before the first scene loads and before the renderer or the audio start; later
// calls do nothing.
void registerGameArt();

}  // namespace fb
