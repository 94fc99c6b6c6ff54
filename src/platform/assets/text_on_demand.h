#pragma once

#include <memory>

#include "platform/assets/text_rasterizer.h"

namespace fb {

// Lends picture recipes a text rasterizer, started when a recipe first asks for it: most pictures
// carry no lettering, and starting the font library costs time at start-up.
class TextOnDemand {
 public:
  TextRasterizer& get() {
    if (!text_) {
      text_ = std::make_unique<TextRasterizer>();
    }
    return *text_;
  }

 private:
  std::unique_ptr<TextRasterizer> text_;
};

}  // namespace fb
