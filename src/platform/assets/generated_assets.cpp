/*
 * Makes each asset on its first request and returns the stored object afterwards. The four lookups
 * share cached() and differ only in their map and recipe.
 */
#include "platform/assets/generated_assets.h"

#include "platform/assets/asset_recipes.h"

namespace fb {
namespace {

// Looks `name` up in `cache`, else makes it with `recipe`; null when no recipe makes it.
template <typename T, typename Recipe>
const T* cached(std::map<std::string, T, std::less<>>& cache, std::string_view name, Recipe&& recipe) {
  if (auto it = cache.find(name); it != cache.end()) {
    return &it->second;
  }
  auto made = recipe(name);
  // A failed lookup is not remembered, so the recipe tables are searched again next time.
  if (!made) {
    return nullptr;
  }
  // Map nodes do not move when others are inserted, so pointers handed out earlier stay valid.
  return &cache.emplace(std::string(name), std::move(*made)).first->second;
}

}  // namespace

GeneratedAssets::GeneratedAssets() = default;
GeneratedAssets::~GeneratedAssets() = default;

const MeshData* GeneratedAssets::mesh(std::string_view name) {
  return cached(meshes_, name, AssetRecipes::makeMesh);
}

const Image* GeneratedAssets::texture(std::string_view name) {
  return cached(textures_, name, AssetRecipes::makeTexture);
}

const Image* GeneratedAssets::picture(std::string_view name) {
  // The lambda supplies text_, which cached() knows nothing about.
  return cached(pictures_, name, [this](std::string_view n) { return AssetRecipes::makePicture(n, text_); });
}

const SoundClip* GeneratedAssets::clip(std::string_view name) {
  return cached(clips_, name, AssetRecipes::makeClip);
}

}  // namespace fb
