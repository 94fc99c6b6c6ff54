#pragma once

// Generated meshes and textures on the GPU, uploaded on first use and kept by name. Needs the GL
// context current. A name that is not an asset is reported once to the log and then skipped
// (meshes) or drawn plain white (textures).

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/generated_assets.h"
#include "platform/render/string_key.h"
#include "platform/render/ui_batch.h"

namespace fb {

class DebugLog;

struct GlMesh {
  unsigned int vertexArray = 0;
  unsigned int vertexBuffer = 0;
  unsigned int indexBuffer = 0;
  std::vector<MeshPart> parts;
  std::vector<MeshPart> lighterParts;  // see MeshData
  float lighterBelowPixels = 0.0f;
  glm::vec3 center{0.0f};  // of the bounding box, for sorting blended draws
  glm::vec3 lo{0.0f};      // the bounding box, for skipping meshes out of view
  glm::vec3 hi{0.0f};
};

class GlAssetCache {
 public:
  explicit GlAssetCache(DebugLog* log);
  ~GlAssetCache();
  GlAssetCache(const GlAssetCache&) = delete;
  GlAssetCache& operator=(const GlAssetCache&) = delete;

  // Null when `name` is not a mesh asset.
  const GlMesh* mesh(std::string_view name);
  // A 3D texture's GL name; empty or unknown names give plain white.
  unsigned int texture(std::string_view name);
  // A UI picture; empty or unknown names give plain white.
  const UiTexture& picture(std::string_view name);
  const UiTexture& white() { return picture("white"); }

 private:
  void reportMissing(std::string_view kind, std::string_view name);

  DebugLog* log_;
  GeneratedAssets assets_;
  StringMap<GlMesh> meshes_;
  StringMap<unsigned int> textures_;
  StringMap<UiTexture> pictures_;
  StringMap<bool> reported_;
};

// Uploads an RGBA8 image (top row first, straight alpha) as a premultiplied texture with mipmaps.
unsigned int uploadTexture(const Image& image, bool repeat);

}  // namespace fb
