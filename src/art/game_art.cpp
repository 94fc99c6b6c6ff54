#include "art/game_art.h"

#include "art/clearing_art.h"
#include "art/clip_recipes.h"
#include "art/level_textures.h"
#include "art/menu_pictures.h"
#include "art/mesh_recipes.h"
#include "art/picture_recipes.h"
#include "art/texture_recipes.h"
#include "platform/assets/asset_recipes.h"

namespace fb {
namespace {

// The one place where the game's recipe tables join the platform: a new table is one line here.
void registerTables() {
  AssetRecipes::add(meshRecipes());
  AssetRecipes::add(textureRecipes());
  AssetRecipes::add(levelTextureRecipes());
  AssetRecipes::add(pictureRecipes());
  AssetRecipes::add(clearingPictureRecipes());
  AssetRecipes::add(menuPictureRecipes());
  // The audio loads clips in this order: the small effects, wanted within the first seconds,
  // before the music.
  AssetRecipes::add(soundRecipes());
  AssetRecipes::add(clearingSoundRecipes());
  AssetRecipes::add(musicRecipes());
  AssetRecipes::setButtonPicture("button");
}

}  // namespace

void registerGameArt() {
  static const bool registered = [] {
    registerTables();
    return true;
  }();
  (void)registered;
}

}  // namespace fb
