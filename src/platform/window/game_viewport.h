#pragma once

// Where the game picture sits in a window of another size, and how window points map to game
// pixels. The picture keeps its aspect, as large as fits, centred, with bars on the other sides.

#include <glm/glm.hpp>

namespace fb {

// A rectangle with its origin at the bottom left (as a GL viewport).
struct ViewportRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class GameViewport {
 public:
  GameViewport() = default;
  // `windowSize` in window units (what SDL's mouse events use), `drawableSize` in framebuffer
  // pixels (larger on high-density screens).
  GameViewport(glm::ivec2 gameSize, glm::ivec2 windowSize, glm::ivec2 drawableSize);

  glm::ivec2 gameSize() const { return game_; }
  // The part of the drawable that shows the game picture.
  ViewportRect drawableRect() const;
  // A point in window units (origin top left, y down) as game pixels (origin bottom left, y up);
  // points over the bars are pulled to the nearest edge of the picture.
  glm::vec2 toGame(glm::vec2 windowPoint) const;
  // A touch position given as a fraction 0..1 of the window (SDL's touch events) in game pixels.
  glm::vec2 normalizedToGame(glm::vec2 normalized) const;

  // The window size, in window units, that shows the game as large as fits in `usable`, never
  // larger than one window unit per game pixel.
  static glm::ivec2 fitWindow(glm::ivec2 gameSize, glm::ivec2 usable);

 private:
  static ViewportRect fit(glm::ivec2 game, glm::ivec2 area);

  glm::ivec2 game_{420, 800};
  glm::ivec2 window_{420, 800};
  glm::ivec2 drawable_{420, 800};
};

}  // namespace fb
