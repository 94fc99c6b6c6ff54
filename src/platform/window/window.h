#pragma once

// The desktop (and later phone) window: SDL2 with an OpenGL 3.3 core context. Only the .cpp
// files of this folder include SDL or GL.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl_renderer.h"
#include "platform/window/platform_event.h"

namespace fb {

class DebugLog;

struct WindowOptions {
  std::string title = "Frisbee Shooter";
  int gameWidth = 420;  // game pixels; the window is scaled to fit the desktop, keeping these
  int gameHeight = 800;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;  // never shown: offscreen drawing for screenshots, tests and benchmarks
  // Where no display is reachable SDL falls back to drawing offscreen. That serves screenshots,
  // scripts and tests, but a player would see nothing; without this, open() refuses it (unless
  // SDL_VIDEODRIVER asks for it by name).
  bool allowOffscreen = false;
  Antialiasing antialiasing = Antialiasing::SmoothedEdges;  // of the 3D scene's edges
  int msaaSamples = 4;                                      // with Antialiasing::Multisampled
  DebugLog* log = nullptr;  // what the window and renderer report (missing assets, no vsync); may be null
};

class Window {
 public:
  virtual ~Window() = default;

  // Opens a window with a GL context, or returns null with `error` set (no display, no GL).
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);

  // Appends every pending event, in arrival order.
  virtual void pollEvents(std::vector<PlatformEvent>& out) = 0;
  // Costs nothing when the size and mode are already those.
  virtual void setResolution(int gameWidth, int gameHeight, bool fullscreen) = 0;
  // The renderer that draws into this window's context (labelSize, finish for tests and benchmarks).
  virtual GlRenderer& renderer() = 0;
  // Shows the frame drawn last (swap; paced by vsync when available).
  virtual void present() = 0;
  // The display's refresh rate in Hz, 0 when it does not say.
  virtual int refreshRate() const = 0;
  // Seconds since the window opened, from a monotonic clock (the loop's real time source).
  virtual double seconds() const = 0;
};

}  // namespace fb
