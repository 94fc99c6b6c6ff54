#pragma once

// Label textures, one per (text, pixel size, weight), rasterized by SDL2_ttf on first use. A
// texture's size follows its text. Entries not drawn for a while are dropped, so a changing
// counter does not fill the GPU.

#include <map>
#include <string_view>
#include <utility>

#include "platform/assets/text_rasterizer.h"
#include "platform/render/string_key.h"
#include "platform/render/ui_batch.h"

namespace fb {

class GlTextCache {
 public:
  GlTextCache() = default;
  ~GlTextCache();
  GlTextCache(const GlTextCache&) = delete;
  GlTextCache& operator=(const GlTextCache&) = delete;

  bool available() const { return rasterizer_.available(); }
  const std::string& error() const { return rasterizer_.error(); }

  // id 0 and size 0 x 0 for empty text or when no font is available.
  const UiTexture& label(std::string_view text, int pixelSize, bool bold, TextAlign align);
  // Call once per frame: drops what was not used in the last `kKeepFrames` frames.
  void endFrame();

  static constexpr int kKeepFrames = 120;

 private:
  struct Entry {
    UiTexture texture;
    long long lastUsed = 0;
  };
  // Keyed by size, weight and alignment (multi-line text lays out by it), then by the text.
  using Style = std::pair<int, int>;
  TextRasterizer rasterizer_;
  std::map<Style, StringMap<Entry>> entries_;
  long long frame_ = 0;
  UiTexture none_;
};

}  // namespace fb
