#pragma once

// One frame of the game in a desktop window: the window's events go to the engine, the game
// runs a frame, and the picture is drawn and shown. The window follows the resolution the game
// asked the device for, in the full-screen mode the player chose on the command line.

#include <string>
#include <vector>

#include "app/fps_meter.h"
#include "platform/render/render_frame.h"
#include "platform/window/platform_event.h"

namespace fb {

class GameSession;
class Window;

class DesktopLoop {
 public:
  DesktopLoop(GameSession& game, Window& window, bool fullscreen);

  // Events, one game frame of `seconds`, then draw and present.
  void frame(double seconds);
  // Draws the current state again (without showing it) and writes it as a PNG.
  bool screenshot(const std::string& pngFile);
  // The window was closed or the game asked to quit.
  bool quitRequested() const;

 private:
  void deliverEvents();
  void followResolution();
  void draw();
  void reportScene();

  GameSession& game_;
  Window& window_;
  bool fullscreen_;
  std::vector<PlatformEvent> events_;
  RenderFrame picture_;
  FpsMeter fps_;
  std::string shownScene_;
  bool firstFrameShown_ = false;
};

}  // namespace fb
