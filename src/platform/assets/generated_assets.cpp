#include "platform/assets/generated_assets.h"

#include "art/asset_names.h"
#include "art/clip_recipes.h"
#include "art/mesh_recipes.h"
#include "art/picture_recipes.h"
#include "art/texture_recipes.h"
#include "platform/assets/text_rasterizer.h"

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
    if (n == "logo" && !text_) {
      text_ = std::make_unique<TextRasterizer>();
    }
    return makePicture(n, text_.get());
  });
}

const SoundClip* GeneratedAssets::clip(std::string_view name) {
  return cached(clips_, AssetKind::Clip, name, makeClip);
}

}  // namespace fb
