/*
 * Renders text through SDL2_ttf and copies the result into a tightly packed RGBA image. The
 * constructor starts the library and tries one font; render() then fetches fonts from a cache
 * keyed by size and weight. Start-up and font failures both land in error_, which available()
 * checks before each non-empty render, so one font that fails to open turns off later rendering
 * too.
 */
#include "platform/assets/text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace fb {

struct TextRasterizer::Fonts {
  bool ttfStarted = false;
  std::map<std::pair<int, bool>, TTF_Font*> open;

  // Fonts must be closed while the library is still running, so TTF_Quit comes last, and only if
  // TTF_Init succeeded.
  ~Fonts() {
    for (auto& entry : open) {
      if (entry.second != nullptr) {
        TTF_CloseFont(entry.second);
      }
    }
    if (ttfStarted) {
      TTF_Quit();
    }
  }

  TTF_Font* font(int size, bool bold, std::string& error) {
    // A failed open stays in the map as null, so that size and weight is not tried again.
    auto [it, inserted] = open.try_emplace({size, bold}, nullptr);
    if (inserted) {
      it->second = TTF_OpenFont(bold ? kBoldFont : kRegularFont, size);
      if (it->second == nullptr) {
        error = std::string("cannot open the DejaVu Sans font: ") + TTF_GetError();
      }
    }
    return it->second;
  }
};

TextRasterizer::TextRasterizer() : fonts_(std::make_unique<Fonts>()) {
  if (TTF_Init() != 0) {
    error_ = std::string("SDL2_ttf did not start: ") + TTF_GetError();
    return;
  }
  fonts_->ttfStarted = true;
  // Opening one size now tells at start-up, rather than at the first label, that the font is missing.
  fonts_->font(24, false, error_);
}

TextRasterizer::~TextRasterizer() = default;

bool TextRasterizer::available() const {
  return fonts_->ttfStarted && error_.empty();
}

Image TextRasterizer::render(std::string_view utf8, int pixelSize, bool bold, TextAlign align) {
  Image image;
  if (utf8.empty() || !available()) {
    return image;
  }
  TTF_Font* font = fonts_->font(std::clamp(pixelSize, 4, 256), bold, error_);
  if (font == nullptr) {
    return image;
  }
  const std::string text(utf8);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = nullptr;
  if (text.find('\n') != std::string::npos) {
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap width of 0 breaks lines only at the newlines in the text.
    rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
  } else {
    rendered = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (rendered == nullptr) {
    return image;  // invalid UTF-8 or nothing to draw: an empty label is the safe answer
  }
  // On a little-endian machine this format lies in memory as the bytes R, G, B, A.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) {
    return image;
  }
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    // Copied row by row because pitch, the surface's bytes per row, may exceed the width times 4.
    std::copy(row, row + static_cast<std::ptrdiff_t>(rgba->w) * 4,
              image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace fb
