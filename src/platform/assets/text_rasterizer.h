#pragma once

// Turns a line (or lines, split at '\n') of UTF-8 text into a white picture whose alpha is the
// glyph coverage, with SDL2_ttf and the DejaVu Sans fonts. Fonts open on first use, one per size.

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/image.h"
#include "platform/assets/text_lettering.h"

namespace fb {

class TextRasterizer final : public TextLettering {
 public:
  TextRasterizer();
  ~TextRasterizer() override;
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // False when SDL2_ttf or the font files are missing; render() then gives empty images.
  bool available() const override;
  // The reason available() is false.
  const std::string& error() const { return error_; }

  // `pixelSize` is the font's em height in pixels, clamped to 4..256. Empty text: a 0 x 0 image.
  Image render(std::string_view utf8, int pixelSize, bool bold, TextAlign align = TextAlign::Center) override;

  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  std::string error_;
};

}  // namespace fb
