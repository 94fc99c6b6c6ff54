/*
 * Builds one contact sheet image from the generated art. The picture and texture names are counted
 * first to size the grid, the background is filled with an opaque checker, and each image is then
 * blended into its own square. A single running index places both lists.
 */
#include "asset_sheet.h"

#include <algorithm>

#include "platform/assets/asset_names.h"
#include "platform/assets/generated_assets.h"

namespace fb {
namespace {

// Paints `src` over a checkerboard-free dark cell at (x, y), scaled down to fit `cell`.
void blit(Image& dst, const Image& src, int x, int y, int cell) {
  // Whole-number shrink factor, rounded up so the longer side fits and never below 1, so small
  // images keep their size. With a 192 cell, a 512-pixel side gives 3 and comes out 170 pixels
  // long.
  const int scale = std::max({1, (src.width + cell - 1) / cell, (src.height + cell - 1) / cell});
  for (int sy = 0; sy < src.height / scale; ++sy) {
    for (int sx = 0; sx < src.width / scale; ++sx) {
      const std::uint8_t* s = src.pixel(sx * scale, sy * scale);
      std::uint8_t* d = &dst.rgba[(static_cast<std::size_t>(y + sy) * dst.width + (x + sx)) * 4];
      const int a = s[3];
      for (int k = 0; k < 3; ++k) {
        d[k] = static_cast<std::uint8_t>((s[k] * a + d[k] * (255 - a)) / 255);
      }
    }
  }
}

}  // namespace

Image assetSheet(GeneratedAssets& assets, int cell) {
  const auto pictures = assetNames(AssetKind::Picture);
  const auto textures = assetNames(AssetKind::Texture);
  const int count = static_cast<int>(pictures.size() + textures.size());
  const int columns = 8;
  // Rounds up so a part-filled last row gets its space: 17 images need 3 rows. blit does no
  // clipping, so it relies on this.
  const int rows = (count + columns - 1) / columns;
  Image sheet;
  sheet.width = columns * (cell + 8);
  sheet.height = rows * (cell + 8);
  sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
  for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
    const std::size_t px = i / 4;
    const bool light = ((px % sheet.width) / 16 + (px / sheet.width) / 16) % 2 == 0;
    sheet.rgba[i] = light ? 96 : 80;
    sheet.rgba[i + 1] = light ? 120 : 104;
    sheet.rgba[i + 2] = light ? 150 : 134;
    sheet.rgba[i + 3] = 255;
  }
  int index = 0;
  for (const auto name : pictures) {
    blit(sheet, *assets.picture(name), (index % columns) * (cell + 8) + 4, (index / columns) * (cell + 8) + 4,
         cell);
    ++index;
  }
  for (const auto name : textures) {
    blit(sheet, *assets.texture(name), (index % columns) * (cell + 8) + 4, (index / columns) * (cell + 8) + 4,
         cell);
    ++index;
  }
  return sheet;
}

}  // namespace fb
