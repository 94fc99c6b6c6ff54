#pragma once

// Scenes are laid out on a 420 x 800 design screen. On a screen of another size every UI element
// follows the edges of its region (its parent's rectangle, or the screen) by its anchors, one per
// axis, as UI toolkits do: it keeps its distance to the left (bottom) edge, the centre, the right
// (top) edge, or to both edges, growing with the region.

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace fb {

enum class Anchor : std::uint8_t {
  Low,     // left, or bottom
  Centre,  // the middle
  High,    // right, or top
  Stretch  // both edges: the element grows with its region
};

struct UiAnchors {
  Anchor x = Anchor::Low;
  Anchor y = Anchor::Low;
};

inline constexpr glm::vec2 kDesignScreen{420.0f, 800.0f};

// How far a region's low (left, bottom) and high (right, top) edges stand from where the design
// put them, in screen pixels.
struct EdgeShift {
  glm::vec2 low{0.0f};
  glm::vec2 high{0.0f};
};

// A rectangle on the screen: centre and size in pixels, origin bottom left.
struct ScreenRect {
  glm::vec2 center{0.0f};
  glm::vec2 size{0.0f};
  bool contains(glm::vec2 point) const {
    const glm::vec2 half = size * 0.5f;
    return point.x >= center.x - half.x && point.x <= center.x + half.x && point.y >= center.y - half.y &&
           point.y <= center.y + half.y;
  }
};

// The screen itself as a region: its left and bottom edges stay, the others move by the size change.
EdgeShift screenShift(glm::vec2 screenSize);

// The edge shift of an element anchored inside a region that moved by `region`.
EdgeShift anchoredShift(UiAnchors anchors, const EdgeShift& region);

// Where an element designed at `designed` lands when its own edges moved by `own`.
ScreenRect placeRect(const ScreenRect& designed, const EdgeShift& own);

// "left", "centre" (or "center"), "right", "stretch" across; "bottom", "centre", "top", "stretch"
// up. Nothing for any other name.
std::optional<Anchor> horizontalAnchorNamed(std::string_view name);
std::optional<Anchor> verticalAnchorNamed(std::string_view name);

}  // namespace fb
