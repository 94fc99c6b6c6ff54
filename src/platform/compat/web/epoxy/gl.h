#pragma once

// The browser build's stand-in for libepoxy: WebGL2 is OpenGL ES 3.0, whose entry points
// emscripten links directly, so the two questions the renderer asks have fixed answers.

#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() {
  return false;
}

inline int epoxy_gl_version() {
  return 30;
}
