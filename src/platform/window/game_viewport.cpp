/*
 * Fits the game picture into an area by one rule, applied to the drawable for drawing and to the
 * window for input, so that a point meets the same spot of the picture at any pixel density. The
 * constructor raises all sizes to at least 1, which keeps the divisions defined.
 */
#include "platform/window/game_viewport.h"

#include <algorithm>
#include <cmath>

namespace fb {

GameViewport::GameViewport(glm::ivec2 gameSize, glm::ivec2 windowSize, glm::ivec2 drawableSize)
    : game_(glm::max(gameSize, glm::ivec2(1))),
      window_(glm::max(windowSize, glm::ivec2(1))),
      drawable_(glm::max(drawableSize, glm::ivec2(1))) {}

ViewportRect GameViewport::fit(glm::ivec2 game, glm::ivec2 area) {
  // The tighter axis decides: a 420 x 800 game in a 1000 x 800 area gets scale 1 and sits at x =
  // 290.
  const double scale = std::min(static_cast<double>(area.x) / game.x, static_cast<double>(area.y) / game.y);
  ViewportRect r;
  r.width = std::max(1, static_cast<int>(std::lround(game.x * scale)));
  r.height = std::max(1, static_cast<int>(std::lround(game.y * scale)));
  r.x = (area.x - r.width) / 2;
  r.y = (area.y - r.height) / 2;
  return r;
}

ViewportRect GameViewport::drawableRect() const {
  return fit(game_, drawable_);
}

glm::vec2 GameViewport::toGame(glm::vec2 windowPoint) const {
  const ViewportRect r = fit(game_, window_);
  // Window y grows downwards from the top; the picture's top edge is at window y = r.y.
  const float fx = (windowPoint.x - static_cast<float>(r.x)) / static_cast<float>(r.width);
  const float fy = (windowPoint.y - static_cast<float>(r.y)) / static_cast<float>(r.height);
  // Both ends are included, so a point on the right edge gives the full game width, not the last
  // pixel's index.
  const glm::vec2 game{std::clamp(fx, 0.0f, 1.0f) * static_cast<float>(game_.x),
                       (1.0f - std::clamp(fy, 0.0f, 1.0f)) * static_cast<float>(game_.y)};
  return game;
}

glm::vec2 GameViewport::normalizedToGame(glm::vec2 normalized) const {
  return toGame(normalized * glm::vec2(window_));
}

glm::ivec2 GameViewport::fitWindow(glm::ivec2 gameSize, glm::ivec2 usable) {
  const glm::ivec2 game = glm::max(gameSize, glm::ivec2(1));
  // For 420 x 800 in a usable 1280 x 600 the scale is 0.75, giving 315 x 600. The casts cut down,
  // so the result does not outgrow the usable area unless the minimum of 1 applies.
  const double scale =
      std::min({1.0, static_cast<double>(usable.x) / game.x, static_cast<double>(usable.y) / game.y});
  return glm::max(glm::ivec2(static_cast<int>(game.x * scale), static_cast<int>(game.y * scale)),
                  glm::ivec2(1));
}

}  // namespace fb
