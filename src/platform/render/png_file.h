#pragma once

#include <string>

#include "platform/assets/image.h"

namespace fb {

// Writes `image` (top row first) as a PNG; false, with nothing written, when the file cannot be.
bool writePng(const std::string& file, const Image& image);

}  // namespace fb
