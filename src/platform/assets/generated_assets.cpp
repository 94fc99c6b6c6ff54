#include "platform/assets/generated_assets.h"

#include "platform/assets/asset_names.h"
#include "platform/assets/clip_recipes.h"
#include "platform/assets/mesh_recipes.h"
#include "platform/assets/picture_recipes.h"
#include "platform/assets/text_rasterizer.h"
#include "platform/assets/texture_recipes.h"

namespace fb {
namespace {

// Looks `name` up in `cache`, else makes it with `recipe` if the name is listed for `kind`.
template <typename T, typename Recipe>
const T* cached(std::map<std::string, T, std::less<>>& cache, AssetKind kind, std::string_view name,
                Recipe&& recipe) {
  if (auto it = cache.find(name); it != cache.end()) {
    return &it->second;
  }
  if (!assetExists(kind, name)) {
    return nullptr;
  }
  auto made = recipe(name);
  if (!made) {
    return nullptr;
  }
  return &cache.emplace(std::string(name), std::move(*made)).first->second;
}

}  // namespace

GeneratedAssets::GeneratedAssets() = default;
GeneratedAssets::~GeneratedAssets() = default;

const MeshData* GeneratedAssets::mesh(std::string_view name) {
  return cached(meshes_, AssetKind::Mesh, name, makeMesh);
}

const Image* GeneratedAssets::texture(std::string_view name) {
  return cached(textures_, AssetKind::Texture, name, makeTexture);
}

const Image* GeneratedAssets::picture(std::string_view name) {
  return cached(pictures_, AssetKind::Picture, name, [this](std::string_view n) {
    if ((n == "logo" || n.starts_with("menu_")) && !text_) {
      text_ = std::make_unique<TextRasterizer>();
    }
    return makePicture(n, text_.get());
  });
}

const SoundClip* GeneratedAssets::clip(std::string_view name) {
  return cached(clips_, AssetKind::Clip, name, makeClip);
}

}  // namespace fb
