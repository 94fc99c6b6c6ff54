#include "app/window_mode.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/career.h"
#include "app/desktop_loop.h"
#include "app/frame_pacer.h"
#include "app/script_mode.h"
#include "platform/audio/mixer_audio.h"
#include "platform/core/frame_length.h"
#include "platform/process/stop_signals.h"
#include "platform/window/window.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

enum class Mode { Play, Screenshot, Script };

Mode modeOf(const CommandLine& options) {
  if (options.script) {
    return Mode::Script;
  }
  return options.screenshot ? Mode::Screenshot : Mode::Play;
}

// The stored screen format, as the game applies it: "Ratio" 0 is 420 x 800, anything else 480 x 800.
glm::ivec2 storedScreenFormat(ProgressStore& store) {
  return {store.getInt(keys::Ratio) == 0 ? 420 : 480, 800};
}

// Real time, paced by the display (or by the pacer where nothing paces presenting), until the
// window closes or the game quits. The sound device opens once the first frame is up: opening it
// takes a while on some systems, and its music is only made a moment later anyway.
int play(GameSession& game, Window& window, DesktopLoop& loop, MixerAudio& audio) {
  FramePacer pacer(window.refreshRate());
  const StopSignals stop;
  double last = window.seconds();
  bool audioTried = false;
  while (!loop.quitRequested() && !stop.requested()) {
    const double sleep = pacer.sleepBefore(window.seconds());
    if (sleep > 0.0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
    const double now = window.seconds();
    loop.frame(realTimeFrame(now - last));
    last = now;
    if (!audioTried) {
      audioTried = true;
      audio.open(game.log());
    }
  }
  game.store().flushNow();
  return 0;
}

// Fixed steps of game time, as fast as the window draws, so the picture is the same every run.
int screenshot(GameSession& game, DesktopLoop& loop, const CommandLine& options) {
  const double step = 1.0 / options.framesPerSecond;
  for (int i = 0; i < options.frames && !loop.quitRequested(); ++i) {
    loop.frame(step);
  }
  game.store().flushNow();
  if (!loop.screenshot(*options.screenshot)) {
    std::cerr << "frisbee: cannot write the screenshot " << *options.screenshot << '\n';
    return 1;
  }
  return 0;
}

int withoutDisplay(const CommandLine& options, GameSession& game, const std::string& error) {
  switch (modeOf(options)) {
    case Mode::Script:
      // Standard output belongs to the replies, so the notice goes to standard error.
      std::cerr << "frisbee: " << error << "; the script runs headlessly (screenshots reply with an error)\n";
      if (auto problem = game.openFirstScene(options.scene); !problem.empty()) {
        std::cerr << "frisbee: " << problem << '\n';
        return 1;
      }
      return withScriptInput(*options.script, [&](std::istream& in) {
        return runScript(game, in, std::cout, options.framesPerSecond);
      });
    case Mode::Screenshot:
      std::cerr << "frisbee: " << error << "; no screenshot can be taken\n";
      return 1;
    case Mode::Play:
      break;
  }
  std::cout << "frisbee: " << error << ", so the demo plays headlessly instead.\n" << std::flush;
  DemoOptions demo;
  demo.seed = options.seed;
  demo.framesPerSecond = options.framesPerSecond;
  return runDemo(demo, std::cout);
}

}  // namespace

int runWindow(const CommandLine& options, const GameOptions& gameOptions) {
  const Mode mode = modeOf(options);
  // Declared before the game, whose engine holds it until the end.
  MixerAudio audio;
  GameOptions playOptions = gameOptions;
  playOptions.desktopServices = mode == Mode::Play;
  GameSession game(playOptions, mode == Mode::Play ? &audio : nullptr);
  if (!game.problem().empty()) {
    std::cerr << "frisbee: " << game.problem() << '\n';
    return 1;
  }
  const glm::ivec2 format = storedScreenFormat(game.store());
  game.platformDevice().requestResolution(format.x, format.y, options.fullscreen);

  WindowOptions windowOptions;
  windowOptions.gameWidth = format.x;
  windowOptions.gameHeight = format.y;
  windowOptions.fullscreen = options.fullscreen;
  // Scripts and screenshots step game time themselves; waiting for the display would only slow them.
  windowOptions.vsync = mode == Mode::Play;
  windowOptions.allowOffscreen = mode != Mode::Play;
  windowOptions.log = &game.log();
  std::string error;
  auto window = Window::open(windowOptions, error);
  if (!window) {
    return withoutDisplay(options, game, error);
  }
  if (auto problem = game.openFirstScene(options.scene); !problem.empty()) {
    std::cerr << "frisbee: " << problem << '\n';
    return 1;
  }
  DesktopLoop loop(game, *window, options.fullscreen);
  switch (mode) {
    case Mode::Script:
      return withScriptInput(*options.script, [&](std::istream& in) {
        ScriptFrames drawn{[&loop](double seconds) { loop.frame(seconds); },
                           [&loop](const std::string& file) { return loop.screenshot(file); }};
        return runScript(game, in, std::cout, options.framesPerSecond, std::move(drawn));
      });
    case Mode::Screenshot:
      return screenshot(game, loop, options);
    case Mode::Play:
      break;
  }
  return play(game, *window, loop, audio);
}

}  // namespace fb
