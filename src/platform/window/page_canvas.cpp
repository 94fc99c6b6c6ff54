/*
 * Asks Emscripten for the canvas's laid-out size, cut to whole pixels and kept at 1 or more each
 * way.
 */
#include "platform/window/page_canvas.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include <algorithm>
#endif

namespace fb {

glm::ivec2 pageCanvasSize() {
#ifdef __EMSCRIPTEN__
  double width = 0.0;
  double height = 0.0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  return {std::max(static_cast<int>(width), 1), std::max(static_cast<int>(height), 1)};
#else
  return {0, 0};
#endif
}

}  // namespace fb
