#pragma once

// The game's meshes, by asset name. Natural sizes, in metres, y up:
//   cube 1 x 1 x 1 centred; sphere and cylinder (axis y) 1 across and 1 high, centred;
//   plane 1 x 1 in the xz plane facing +y;
//   frisbee, frisbee_special: 1 across, about 0.12 high, axis y, centred near y 0;
//   launcher: base 1.2 x 1.2 on y 0, barrel along +z tilted 30 degrees up, muzzle near (0, 0.98, 0.45);
//   fragment: a shard about 0.25 across; burst: blades reaching 1 from the centre (unlit, additive);
//   gun: 0.7 long, barrel along +z; target_stand: 1.7 high, board facing +z;
//   room: inside x -7..7, y 0..6, z -22..6 (back wall at z -22).

#include "platform/assets/asset_recipes.h"

namespace fb {

RecipeTable<MeshRecipe> meshRecipes();

}  // namespace fb
