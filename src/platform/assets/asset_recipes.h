#pragma once

// The recipes of every generated asset, by kind and name. The platform knows no asset of the game:
// the game registers its recipe tables once at start-up (see src/art/game_art.cpp), before the
// first scene loads and before the renderer or the audio thread ask; afterwards the tables are only
// read, from any thread. Scene files refer to assets by these names (asset_names.h), and the scene
// loader refuses a name that no table holds.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/asset_kind.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/image.h"
#include "platform/assets/mesh_data.h"
#include "platform/assets/sound_clip.h"

namespace fb {

class TextOnDemand;

using MeshRecipe = std::function<MeshData()>;
using TextureRecipe = std::function<Image()>;
using PictureRecipe = std::function<Image(TextOnDemand& text)>;  // `text` for lettering
using ClipRecipe = std::function<SoundClip()>;

// Recipes by asset name; the table is the list of the names it makes.
template <typename Recipe>
using RecipeTable = std::vector<std::pair<std::string, Recipe>>;

class AssetRecipes {
 public:
  // Adds every recipe of `table`. A name already registered for the same kind is a programming
  // error: std::invalid_argument.
  static void add(RecipeTable<MeshRecipe> table);
  static void add(RecipeTable<TextureRecipe> table);
  static void add(RecipeTable<PictureRecipe> table);
  static void add(RecipeTable<ClipRecipe> table);

  // The picture a UI button without a picture of its own is drawn with; empty: plain white.
  static void setButtonPicture(std::string name);
  static const std::string& buttonPicture();

  // Nothing when no recipe has that name.
  static std::optional<MeshData> makeMesh(std::string_view name);
  static std::optional<Image> makeTexture(std::string_view name);
  static std::optional<Image> makePicture(std::string_view name, TextOnDemand& text);
  static std::optional<SoundClip> makeClip(std::string_view name);

 private:
  friend bool assetExists(AssetKind kind, std::string_view name);
  friend std::vector<std::string_view> assetNames(AssetKind kind);
  struct Tables;
  static Tables& tables();
};

}  // namespace fb
