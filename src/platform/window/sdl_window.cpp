// The SDL2 window: an OpenGL 3.3 core context, the GlRenderer drawing into a game-sized target,
// and present() scaling that target into the window with bars where the aspect differs.

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "platform/log/debug_log.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/game_viewport.h"
#include "platform/window/page_canvas.h"
#include "platform/window/sdl_event_translator.h"
#include "platform/window/window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <vector>

// The GL driver and the X and D-Bus libraries SDL loads keep a few allocations for the life of
// the process (their one-time set-up). The leak checker is told that they are not the game's; for
// it to name them at exit, the libraries stay loaded once the window has opened them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:_dri.so\nleak:libLLVM\nleak:libX11.so\n";
}

namespace {

void keepLoadedLibraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        }
        return 0;
      },
      &names);
  for (const std::string& name : names) {
    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace
#else
namespace {
void keepLoadedLibraries() {}
}  // namespace
#endif

namespace fb {
namespace {

// Room left on the desktop for the title bar and panels when the window is sized to fit.
constexpr int kDesktopMargin = 80;

class SdlWindow final : public Window {
 public:
  ~SdlWindow() override {
    if (context_ != nullptr) {
      SDL_GL_MakeCurrent(window_, context_);
      renderer_.reset();
      SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
      SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last part of SDL to go takes SDL's own helpers (its D-Bus connection) with it.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
      SDL_Quit();
    }
  }

  bool open(const WindowOptions& options, std::string& error);

  void pollEvents(std::vector<PlatformEvent>& out) override {
    if (kInPage) {
      followPage();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        updateViewport();
      }
      translator_.translate(e, out);
    }
  }

  void setResolution(int gameWidth, int gameHeight, bool fullscreen) override {
    const glm::ivec2 size{std::max(gameWidth, 1), std::max(gameHeight, 1)};
    if (size == gameSize_ && fullscreen == fullscreen_) {
      return;
    }
    if (kInPage) {  // the canvas follows the browser window, whatever the format
      gameSize_ = size;
      updateViewport();
      return;
    }
    if (fullscreen != fullscreen_) {
      SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      fullscreen_ = fullscreen;
    }
    gameSize_ = size;
    if (!fullscreen_) {
      const glm::ivec2 w = windowSizeFor(gameSize_);
      SDL_SetWindowSize(window_, w.x, w.y);
    }
    updateViewport();
  }

  GlRenderer& renderer() override { return *renderer_; }

  int refreshRate() const override {
    SDL_DisplayMode mode;
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  }

  void present() override {
    const glm::ivec2 frame = renderer_->frameSize();
    glm::ivec2 drawable;
    SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (frame.x > 0) {
      const ViewportRect r = GameViewport(frame, drawable, drawable).drawableRect();
      glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer_->frameBuffer());
      glBlitFramebuffer(0, 0, frame.x, frame.y, r.x, r.y, r.x + r.width, r.y + r.height, GL_COLOR_BUFFER_BIT,
                        r.width == frame.x && r.height == frame.y ? GL_NEAREST : GL_LINEAR);
    }
    SDL_GL_SwapWindow(window_);
  }

  double seconds() const override {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(frequency_);
  }

 private:
  glm::ivec2 windowSizeFor(glm::ivec2 game) const {
    if (kInPage) {
      return pageCanvasSize();
    }
    SDL_Rect usable{0, 0, game.x, game.y + kDesktopMargin};
    const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
    SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable);
    return GameViewport::fitWindow(game, {usable.w, usable.h - kDesktopMargin});
  }

  void updateViewport() {
    glm::ivec2 window;
    glm::ivec2 drawable;
    SDL_GetWindowSize(window_, &window.x, &window.y);
    SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
    translator_.setViewport(GameViewport(gameSize_, window, drawable));
  }

  // SDL's window (and so the drawing buffer, at the screen's pixel density) keeps the size the
  // page gives the canvas.
  void followPage() {
    const glm::ivec2 page = pageCanvasSize();
    glm::ivec2 window;
    SDL_GetWindowSize(window_, &window.x, &window.y);
    if (page != window) {
      SDL_SetWindowSize(window_, page.x, page.y);
      updateViewport();
    }
  }

  static bool drawsOffscreen() {
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
  }

  void log(const std::string& line) {
    if (log_ != nullptr) {
      log_->line(line);
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  SdlEventTranslator translator_;
  glm::ivec2 gameSize_{420, 800};
  bool fullscreen_ = false;
  DebugLog* log_ = nullptr;
  Uint64 start_ = 0;
  Uint64 frequency_ = 1;
};

bool SdlWindow::open(const WindowOptions& options, std::string& error) {
  log_ = options.log;
  // One physical input is one event: touches do not also move the mouse, and the mouse does not
  // also touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (SDL video: ") + SDL_GetError() + ")";
    return false;
  }
  if (!options.allowOffscreen && drawsOffscreen()) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY names one)";
    return false;
  }
  start_ = SDL_GetPerformanceCounter();
  frequency_ = SDL_GetPerformanceFrequency();
  // A page gets WebGL2, which is OpenGL ES 3.0; asking it for desktop 3.3 fails.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kInPage ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      kInPage ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  if (!kInPage) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  gameSize_ = {std::max(options.gameWidth, 1), std::max(options.gameHeight, 1)};
  fullscreen_ = options.fullscreen;
  const glm::ivec2 size = windowSizeFor(gameSize_);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // In a page the browser's frame callback paces the frames.
  if (!kInPage && options.vsync && SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0) {
    log("window: no vsync here, frames are not paced by the display");
  }
  if (!kInPage && !options.vsync) {
    SDL_GL_SetSwapInterval(0);
  }
  GlRendererOptions rendererOptions;
  rendererOptions.antialiasing = options.antialiasing;
  rendererOptions.msaaSamples = options.msaaSamples;
  rendererOptions.log = options.log;
  renderer_ = GlRenderer::create(rendererOptions, error);
  keepLoadedLibraries();
  if (!renderer_) {
    return false;
  }
  updateViewport();
  return true;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  auto window = std::make_unique<SdlWindow>();
  if (!window->open(options, error)) {
    return nullptr;
  }
  return window;
}

}  // namespace fb
