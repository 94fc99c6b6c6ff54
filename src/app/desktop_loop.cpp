#include "app/desktop_loop.h"

#include "app/game_session.h"
#include "app/pause_badge.h"
#include "platform/window/window.h"

namespace fb {

DesktopLoop::DesktopLoop(GameSession& game, Window& window, bool fullscreen)
    : game_(game), window_(window), fullscreen_(fullscreen) {}

void DesktopLoop::frame(double seconds) {
  deliverEvents();
  game_.frame(seconds);
  followResolution();
  reportScene();
  draw();
  window_.present();
  fps_.frameShown(window_.seconds());
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    // Start-up is timed up to this line (bench/render); it also tells a watcher the game is up.
    game_.log().line("window: first frame shown");
  }
}

bool DesktopLoop::screenshot(const std::string& pngFile) {
  draw();
  return window_.renderer().saveScreenshot(pngFile);
}

bool DesktopLoop::quitRequested() const {
  return game_.platformDevice().quitAsked();
}

void DesktopLoop::deliverEvents() {
  events_.clear();
  window_.pollEvents(events_);
  for (const PlatformEvent& event : events_) {
    game_.engine().pushEvent(event);
  }
}

// The game asks for a full-screen format every frame (as on a phone); on the desktop only its
// size is followed, and full screen stays the player's choice.
void DesktopLoop::followResolution() {
  const ScreenFormat format = game_.platformDevice().requestedFormat();
  window_.setResolution(format.width, format.height, fullscreen_);
}

void DesktopLoop::draw() {
  game_.engine().buildRenderFrame(picture_);
  if (game_.engine().timeScale() == 0.0f) {
    drawPauseBadge(picture_);
  }
  game_.ads().drawOver(picture_);
  picture_.framesPerSecond = fps_.value();
  window_.renderer().draw(picture_);
}

// One line per scene opened: what a player (or a test watching standard error) sees happen.
void DesktopLoop::reportScene() {
  const std::string& scene = game_.engine().sceneName();
  if (scene != shownScene_) {
    shownScene_ = scene;
    game_.log().line("window: scene \"" + scene + "\"");
  }
}

}  // namespace fb
