#include "platform/ui/ui_anchor.h"

namespace fb {
namespace {

// One axis: the low and high edge shifts of the element.
glm::vec2 followAxis(Anchor anchor, float low, float high) {
  switch (anchor) {
    case Anchor::Low:
      return {low, low};
    case Anchor::Centre:
      return glm::vec2((low + high) * 0.5f);
    case Anchor::High:
      return {high, high};
    case Anchor::Stretch:
      return {low, high};
  }
  return {low, low};
}

}  // namespace

EdgeShift screenShift(glm::vec2 screenSize) {
  return {glm::vec2(0.0f), screenSize - kDesignScreen};
}

EdgeShift anchoredShift(UiAnchors anchors, const EdgeShift& region) {
  const glm::vec2 x = followAxis(anchors.x, region.low.x, region.high.x);
  const glm::vec2 y = followAxis(anchors.y, region.low.y, region.high.y);
  return {{x[0], y[0]}, {x[1], y[1]}};
}

ScreenRect placeRect(const ScreenRect& designed, const EdgeShift& own) {
  return {designed.center + (own.low + own.high) * 0.5f, glm::max(designed.size + own.high - own.low, 0.0f)};
}

namespace {

// The names of one axis: its low edge's, its high edge's, then the two every axis shares.
std::optional<Anchor> anchorNamed(std::string_view name, std::string_view low, std::string_view high) {
  if (name == low) {
    return Anchor::Low;
  }
  if (name == high) {
    return Anchor::High;
  }
  if (name == "centre" || name == "center") {
    return Anchor::Centre;
  }
  if (name == "stretch") {
    return Anchor::Stretch;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Anchor> horizontalAnchorNamed(std::string_view name) {
  return anchorNamed(name, "left", "right");
}

std::optional<Anchor> verticalAnchorNamed(std::string_view name) {
  return anchorNamed(name, "bottom", "top");
}

}  // namespace fb
