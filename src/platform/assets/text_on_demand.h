#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/assets/text_lettering.h"

namespace fb {

// Lends picture recipes lettering, started when a recipe first asks for it: most pictures carry
// no lettering, and starting the font library costs time at start-up. Without a way to start
// one, recipes get lettering that is never available and draw their shapes only.
class TextOnDemand {
 public:
  using Start = std::function<std::unique_ptr<TextLettering>()>;

  TextOnDemand() = default;
  explicit TextOnDemand(Start start) : start_(std::move(start)) {}

  TextLettering& get() {
    if (!text_) {
      text_ = start_ ? start_() : std::make_unique<NoLettering>();
    }
    return *text_;
  }

 private:
  class NoLettering final : public TextLettering {
   public:
    bool available() const override { return false; }
    Image render(std::string_view, int, bool, TextAlign) override { return {}; }
  };

  Start start_;
  std::unique_ptr<TextLettering> text_;
};

}  // namespace fb
