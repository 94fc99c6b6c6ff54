/*
 * Renders one sample frame through a real window that stays hidden and saves the result as a PNG,
 * returning 0 on success and 1 on failure.
 */
#include "preview_frames.h"

#include <cstdio>

#include "platform/log/debug_log.h"
#include "platform/window/window.h"
#include "sample_frames.h"

namespace fb {

int screenshotPreview(PreviewScene scene, const std::string& pngFile) {
  // The options hold a pointer to this log, so it is declared before the window and is destroyed
  // after it.
  DebugLog log(true);
  WindowOptions options;
  options.gameWidth = 480;
  options.gameHeight = 800;
  options.hidden = true;
  options.vsync = false;
  options.log = &log;
  std::string error;
  auto window = Window::open(options, error);
  if (!window) {
    std::fprintf(stderr, "render_preview: %s\n", error.c_str());
    return 1;
  }
  const glm::ivec2 size{options.gameWidth, options.gameHeight};
  RenderFrame frame = scene == PreviewScene::Level ? sampleLevelFrame(size, 1.3f) : sampleMenuFrame(size);
  window->renderer().draw(frame);
  window->present();
  if (!window->renderer().saveScreenshot(pngFile)) {
    std::fprintf(stderr, "render_preview: cannot write %s\n", pngFile.c_str());
    return 1;
  }
  return 0;
}

}  // namespace fb
