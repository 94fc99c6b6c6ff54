#pragma once

// What a picture recipe may ask of a font: a line of text as a white picture whose alpha is the
// glyph coverage. The window program implements it with its font rasterizer; headless runs make
// no pictures, so the recipes never tie them to a font library.

#include <string_view>

#include "platform/assets/image.h"
#include "platform/ui/text_align.h"

namespace fb {

class TextLettering {
 public:
  virtual ~TextLettering() = default;

  // False when no font can be opened; render() then gives empty images.
  virtual bool available() const = 0;
  // `pixelSize` is the font's em height in pixels. Empty text: a 0 x 0 image.
  virtual Image render(std::string_view utf8, int pixelSize, bool bold,
                       TextAlign align = TextAlign::Center) = 0;
};

}  // namespace fb
