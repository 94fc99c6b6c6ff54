// The browser build's program: the page (web/shell.html, web/page.js) loads the saved progress
// from IndexedDB before main runs; main starts the game and hands the frames to the browser.

#include <emscripten.h>

#include <iostream>
#include <memory>

#include "app/web_page.h"

namespace {

std::unique_ptr<fb::WebPage> page;

void browserFrame() {
  page->frame();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void frisbee_user_gesture() {
  if (page) {
    page->userGesture();
  }
}

EMSCRIPTEN_KEEPALIVE void frisbee_page_hidden() {
  if (page) {
    page->hidden();
  }
}

EMSCRIPTEN_KEEPALIVE const char* frisbee_script(const char* line) {
  static const char* const kNotRunning = R"({"ok":false,"error":"the game is not running"})";
  return page ? page->script(line).c_str() : kNotRunning;
}

EMSCRIPTEN_KEEPALIVE void frisbee_set_real_time(int on) {
  if (page) {
    page->setRealTime(on != 0);
  }
}

EMSCRIPTEN_KEEPALIVE double frisbee_frame_milliseconds() {
  return page ? page->takeFrameMilliseconds() : 0.0;
}

}  // extern "C"

int main() {
  page = std::make_unique<fb::WebPage>();
  if (!page->problem().empty()) {
    std::cerr << "frisbee: " << page->problem() << '\n';
    EM_ASM({ Module.frisbeeFailed(UTF8ToString($0)); }, page->problem().c_str());
    return 1;
  }
  EM_ASM(Module.frisbeeStarted(););
  // 0: the browser's own frame rate; true: main does not return, the page lives on.
  emscripten_set_main_loop(browserFrame, 0, true);
  return 0;
}
