#pragma once

#include "platform/assets/image.h"

namespace fb {

class GeneratedAssets;

// Every picture, then every texture, in a grid of `cell`-pixel squares, for reviewing the art.
Image assetSheet(GeneratedAssets& assets, int cell);

}  // namespace fb
