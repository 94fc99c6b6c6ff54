/*
 * Keeps one table of named recipes per asset kind and runs the recipe that a name selects. The
 * add() overloads hand their table to append(), which refuses duplicates; the make functions and
 * the name queries read those same tables, so a name reported as existing has a recipe. All of it
 * sits in one static object reached through tables(), without a lock, which is why registration
 * must be over before other threads look names up.
 */
#include "platform/assets/asset_recipes.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/assets/canvas.h"

namespace fb {
namespace {

template <typename Recipe>
bool holds(const RecipeTable<Recipe>& table, std::string_view name) {
  return std::any_of(table.begin(), table.end(), [name](const auto& entry) { return entry.first == name; });
}

// All of `from` or, when one of its names is taken, none of it.
template <typename Recipe>
void append(RecipeTable<Recipe>& to, RecipeTable<Recipe> from, AssetKind kind) {
  // All names are checked before anything is moved, so a throw leaves `to` unchanged. Each entry
  // is compared with the table and with the entries before it in its own batch: in {"a", "b", "a"}
  // the third meets the first and throws.
  for (auto entry = from.begin(); entry != from.end(); ++entry) {
    if (holds(to, entry->first) ||
        std::any_of(from.begin(), entry, [&](const auto& e) { return e.first == entry->first; })) {
      throw std::invalid_argument("two recipes make the " + std::string(assetKindName(kind)) + " \"" +
                                  entry->first + "\"");
    }
  }
  std::move(from.begin(), from.end(), std::back_inserter(to));
}

template <typename Recipe>
std::vector<std::string_view> namesOf(const RecipeTable<Recipe>& table) {
  // The views point into the strings held by the table. A later add() may reallocate that table
  // and move the strings, so the views should not be kept across a registration.
  std::vector<std::string_view> names;
  names.reserve(table.size());
  for (const auto& entry : table) {
    names.emplace_back(entry.first);
  }
  return names;
}

// What the recipe of `name` makes from `arguments`; nothing when no recipe has that name.
template <typename Recipe, typename... Arguments>
auto makeByName(const RecipeTable<Recipe>& table, std::string_view name, Arguments&&... arguments)
    -> std::optional<std::invoke_result_t<const Recipe&, Arguments...>> {
  // append() keeps names unique within a table, so the first match is the only one. The recipe
  // runs anew on every call; nothing is stored here.
  for (const auto& [recipeName, recipe] : table) {
    if (recipeName == name) {
      return recipe(std::forward<Arguments>(arguments)...);
    }
  }
  return std::nullopt;
}

Image plainWhite(int size, bool repeat) {
  Canvas c(size, size);
  c.shadeAll([](glm::vec2, glm::vec4) { return glm::vec4(1.0f); });
  return c.toImage(0, repeat);
}

}  // namespace

// The renderer draws untextured surfaces, and names it cannot make, in plain white: the platform
// makes that white itself rather than count on the game's art.
struct AssetRecipes::Tables {
  RecipeTable<MeshRecipe> meshes;
  // Because these entries are present from the start, append() rejects a registered texture or
  // picture table that also contains "white".
  RecipeTable<TextureRecipe> textures{{"white", [] { return plainWhite(4, true); }}};
  RecipeTable<PictureRecipe> pictures{{"white", [](TextOnDemand&) { return plainWhite(8, false); }}};
  RecipeTable<ClipRecipe> clips;
  std::string buttonPicture;
};

AssetRecipes::Tables& AssetRecipes::tables() {
  // Constructed on the first call, so a registration made during static initialisation still finds
  // the tables ready.
  static Tables tables;
  return tables;
}

void AssetRecipes::add(RecipeTable<MeshRecipe> table) {
  append(tables().meshes, std::move(table), AssetKind::Mesh);
}

void AssetRecipes::add(RecipeTable<TextureRecipe> table) {
  append(tables().textures, std::move(table), AssetKind::Texture);
}

void AssetRecipes::add(RecipeTable<PictureRecipe> table) {
  append(tables().pictures, std::move(table), AssetKind::Picture);
}

void AssetRecipes::add(RecipeTable<ClipRecipe> table) {
  append(tables().clips, std::move(table), AssetKind::Clip);
}

void AssetRecipes::setButtonPicture(std::string name) {
  // The name is stored as given, without checking that a picture recipe has it.
  tables().buttonPicture = std::move(name);
}

const std::string& AssetRecipes::buttonPicture() {
  return tables().buttonPicture;
}

bool assetExists(AssetKind kind, std::string_view name) {
  const AssetRecipes::Tables& t = AssetRecipes::tables();
  switch (kind) {
    case AssetKind::Mesh:
      return holds(t.meshes, name);
    case AssetKind::Texture:
      return holds(t.textures, name);
    case AssetKind::Picture:
      return holds(t.pictures, name);
    case AssetKind::Clip:
      return holds(t.clips, name);
  }
  return false;
}

// The platform's own "white" picture and texture come first.
std::vector<std::string_view> assetNames(AssetKind kind) {
  const AssetRecipes::Tables& t = AssetRecipes::tables();
  switch (kind) {
    case AssetKind::Mesh:
      return namesOf(t.meshes);
    case AssetKind::Texture:
      return namesOf(t.textures);
    case AssetKind::Picture:
      return namesOf(t.pictures);
    case AssetKind::Clip:
      return namesOf(t.clips);
  }
  return {};
}

std::optional<MeshData> AssetRecipes::makeMesh(std::string_view name) {
  return makeByName(tables().meshes, name);
}

std::optional<Image> AssetRecipes::makeTexture(std::string_view name) {
  return makeByName(tables().textures, name);
}

std::optional<Image> AssetRecipes::makePicture(std::string_view name, TextOnDemand& text) {
  // `text` is forwarded as a reference, so the recipe works with the caller's object, not a copy.
  return makeByName(tables().pictures, name, text);
}

std::optional<SoundClip> AssetRecipes::makeClip(std::string_view name) {
  return makeByName(tables().clips, name);
}

}  // namespace fb
