#pragma once

// Every mesh, texture, picture and sound of the game, made on first use by the recipe registered
// for its name (asset_recipes.h) and kept.
// Deterministic: the same name gives the same bytes on every run. Not thread-safe: use one
// instance per thread (the renderer and the audio backend each keep their own).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/image.h"
#include "platform/assets/mesh_data.h"
#include "platform/assets/sound_clip.h"
#include "platform/assets/text_on_demand.h"
#include "platform/assets/text_rasterizer.h"

namespace fb {

class GeneratedAssets {
 public:
  GeneratedAssets();
  ~GeneratedAssets();
  GeneratedAssets(const GeneratedAssets&) = delete;
  GeneratedAssets& operator=(const GeneratedAssets&) = delete;

  // Null when the name is not an asset of that kind (see asset_recipes.h). The pointer stays valid
  // as long as this object.
  const MeshData* mesh(std::string_view name);
  const Image* texture(std::string_view name);
  const Image* picture(std::string_view name);
  const SoundClip* clip(std::string_view name);

 private:
  std::map<std::string, MeshData, std::less<>> meshes_;
  std::map<std::string, Image, std::less<>> textures_;
  std::map<std::string, Image, std::less<>> pictures_;
  std::map<std::string, SoundClip, std::less<>> clips_;
  // The window program letters pictures with its font rasterizer.
  TextOnDemand text_{[] { return std::make_unique<TextRasterizer>(); }};
};

}  // namespace fb
