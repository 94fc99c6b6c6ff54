#pragma once

// The browser build draws into the page's canvas, which the page's style sizes to the browser
// window; the window follows it instead of the desktop.

#include <glm/glm.hpp>

namespace fb {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInPage = true;
#else
inline constexpr bool kInPage = false;
#endif

// The canvas's size in CSS pixels (what SDL calls window units there); {0, 0} outside a page.
glm::ivec2 pageCanvasSize();

}  // namespace fb
