/*
 * Finds or creates the texture for a label, stamps it with the current frame number on each
 * request, and deletes those left unused for too long.
 */
#include "platform/render/gl_text_cache.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/render/gl_asset_cache.h"

namespace fb {

GlTextCache::~GlTextCache() {
  for (auto& [style, texts] : entries_) {
    for (auto& [text, entry] : texts) {
      glDeleteTextures(1, &entry.texture.id);
    }
  }
}

const UiTexture& GlTextCache::label(std::string_view text, int pixelSize, bool bold, TextAlign align) {
  if (text.empty()) {
    return none_;
  }
  // Weight sits in the lowest bit with the alignment above it, so no two combinations share a key.
  const Style style{pixelSize, (bold ? 1 : 0) | (static_cast<int>(align) << 1)};
  StringMap<Entry>& texts = entries_[style];
  if (auto it = texts.find(text); it != texts.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  const Image image = rasterizer_.render(text, pixelSize, bold, align);
  Entry entry;
  entry.lastUsed = frame_;
  // An empty result is stored too, with id 0, so a failed text is not rasterized again every
  // frame.
  if (image.width > 0 && image.height > 0) {
    entry.texture = {uploadTexture(image, false), image.width, image.height, 0};
  }
  return texts.emplace(std::string(text), entry).first->second.texture;
}

void GlTextCache::endFrame() {
  ++frame_;
  // Checking on every 30th frame only means an entry goes 121 to 150 frames after its last use.
  if (frame_ % 30 != 0) {
    return;
  }
  for (auto& [style, texts] : entries_) {
    for (auto it = texts.begin(); it != texts.end();) {
      if (frame_ - it->second.lastUsed > kKeepFrames) {
        glDeleteTextures(1, &it->second.texture.id);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace fb
