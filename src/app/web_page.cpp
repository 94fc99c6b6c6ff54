#include "app/web_page.h"

#include <emscripten.h>

#include "app/script_mode.h"

namespace fb {
namespace {

GameOptions pageGameOptions() {
  GameOptions options;
  options.dataDir = std::filesystem::path(WebPage::kProgressDir);
  options.echoLog = true;  // standard error is the browser console
  return options;
}

}  // namespace

WebPage::WebPage() : game_(pageGameOptions(), &audio_) {
  if (!game_.problem().empty()) {
    problem_ = game_.problem();
    return;
  }
  WindowOptions options;
  options.log = &game_.log();
  // Chromium's software WebGL (SwiftShader) draws "Lv20" at the browser's 60 frames/s with 4x
  // multisampling and at 46 with the smoothing passes; phones' GPUs multisample nearly for free.
  options.antialiasing = Antialiasing::Multisampled;
  window_ = Window::open(options, problem_);
  if (!window_) {
    return;
  }
  problem_ = game_.openFirstScene();
  if (!problem_.empty()) {
    return;
  }
  loop_ = std::make_unique<DesktopLoop>(game_, *window_, false);
  lastSeconds_ = window_->seconds();
  copiedHandOvers_ = game_.store().handOverCount();
}

WebPage::~WebPage() = default;

void WebPage::frame() {
  followBrowser();
  const double now = window_->seconds();
  if (realTime_) {
    const double started = emscripten_get_now();
    loop_->frame(now - lastSeconds_);
    frameMilliseconds_ += emscripten_get_now() - started;
    ++framesTimed_;
  }
  lastSeconds_ = now;
  if (!firstFrameMarked_) {
    firstFrameMarked_ = true;
    // Milliseconds since the page began to load, for the start-up benchmark.
    EM_ASM(Module.frisbeeFirstFrameMs = performance.now(););
  }
  openLinks();
  audio_.makeNextClip();  // no threads in a page: one sound a frame is made here instead
  copyProgressAfterFlush();
}

void WebPage::userGesture() {
  if (!gesture_) {
    gesture_ = true;
    audio_.open(game_.log());
  }
}

void WebPage::hidden() {
  game_.store().flushNow();
  copyProgressAfterFlush();
}

const std::string& WebPage::script(const std::string& line) {
  if (!runner_) {
    ScriptFrames drawn{[this](double seconds) { loop_->frame(seconds); },
                       [this](const std::string& file) { return loop_->screenshot(file); }};
    ScriptContext context{game_.engine(),          game_.store(),  game_.log(),
                          game_.device(),          game_.random(), 60,
                          std::move(drawn.advance)};
    context.screenshot = std::move(drawn.screenshot);
    runner_ = std::make_unique<ScriptRunner>(std::move(context));
  }
  reply_ = runner_->executeLine(line);
  copyProgressAfterFlush();
  return reply_;
}

double WebPage::takeFrameMilliseconds() {
  const double average = framesTimed_ > 0 ? frameMilliseconds_ / framesTimed_ : 0.0;
  frameMilliseconds_ = 0.0;
  framesTimed_ = 0;
  return average;
}

// The browser's online state becomes the reachability answer when it changes, so that a
// script's `net` command holds until the browser says otherwise.
void WebPage::followBrowser() {
  const int online = EM_ASM_INT(return navigator.onLine ? 1 : 0;);
  if (online != online_) {
    online_ = online;
    game_.device().answer = online != 0 ? Reachability::Lan : Reachability::None;
  }
}

void WebPage::openLinks() {
  const auto& urls = game_.device().openedUrls;
  for (; linksOpened_ < urls.size(); ++linksOpened_) {
    // The device admitted only absolute http and https addresses (never javascript: or data:).
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, urls[linksOpened_].c_str());
  }
}

// The writer saved into the page's in-memory file system; IndexedDB gets a copy after each
// hand-over, so a reload or a closed tab loses at most the last second, as on the desktop.
void WebPage::copyProgressAfterFlush() {
  const std::uint64_t handOvers = game_.store().handOverCount();
  if (handOvers != copiedHandOvers_) {
    copiedHandOvers_ = handOvers;
    EM_ASM(Module.frisbeeCopyProgress(););
  }
}

}  // namespace fb
