/*
 * Checks an in-memory RGBA picture and encodes it with stb_image_write.
 */
#include "platform/render/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace fb {

bool writePng(const std::string& file, const Image& image) {
  // The encoder trusts the sizes it is given, so a short pixel buffer would be read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return false;
  }
  return stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace fb
