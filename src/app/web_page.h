#pragma once

// The game in a browser page: the window loop's frame driven by the browser's frame callback,
// sound opened on the first tap or key (browsers keep it silent until then), saved progress
// copied to IndexedDB after every flush, links opened in a new tab and the online state as the
// reachability answer. The script-mode commands are reachable from JavaScript (web/page.js).

#include <memory>
#include <string>

#include "app/desktop_loop.h"
#include "app/game_session.h"
#include "platform/audio/mixer_audio.h"
#include "platform/script/script_runner.h"
#include "platform/window/window.h"

namespace fb {

class WebPage {
 public:
  // Saved progress lives here: the page mounts IndexedDB at this folder and loads it before the
  // game starts (web/page.js).
  static constexpr const char* kProgressDir = "/progress";

  WebPage();
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  // Empty when the game is up; otherwise why it could not start.
  const std::string& problem() const { return problem_; }

  // One frame of the browser's frame callback.
  void frame();
  // The player touched the page or pressed a key: sound may start now.
  void userGesture();
  // The page is going away or out of sight: every change is saved and copied now.
  void hidden();

  // One script-mode command line; the reply line.
  const std::string& script(const std::string& line);
  // With real time off, game time moves only through script commands (scenario checks).
  void setRealTime(bool on) { realTime_ = on; }
  // Milliseconds the game took per frame (game, draw and present) since the last call.
  double takeFrameMilliseconds();

 private:
  void followBrowser();
  void openLinks();
  void copyProgressAfterFlush();

  MixerAudio audio_;  // declared before the game, whose engine holds it
  GameSession game_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<DesktopLoop> loop_;
  std::unique_ptr<ScriptRunner> runner_;
  std::string problem_;
  std::string reply_;
  bool realTime_ = true;
  bool gesture_ = false;
  int online_ = -1;
  double lastSeconds_ = 0.0;
  std::uint64_t copiedHandOvers_ = 0;
  std::size_t linksOpened_ = 0;
  double frameMilliseconds_ = 0.0;
  int framesTimed_ = 0;
  bool firstFrameMarked_ = false;
};

}  // namespace fb
