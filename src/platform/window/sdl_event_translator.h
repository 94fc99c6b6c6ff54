#pragma once

// Turns SDL events into PlatformEvents: the left mouse button and real touches become fingers
// (positions in game pixels, origin bottom left), Escape and the Android back key become BackKey,
// F3 ToggleFps, losing focus or going to the background Background (once, until Foreground),
// closing the window Quit (once). Fingers still down when the app leaves the foreground are
// lifted, so a drag never sticks.

#include <vector>

#include "platform/window/finger_slots.h"
#include "platform/window/game_viewport.h"
#include "platform/window/platform_event.h"

union SDL_Event;

namespace fb {

class SdlEventTranslator {
 public:
  void setViewport(const GameViewport& viewport) { viewport_ = viewport; }
  const GameViewport& viewport() const { return viewport_; }

  void translate(const SDL_Event& event, std::vector<PlatformEvent>& out);

 private:
  void touch(PlatformEvent::Type type, std::int64_t id, glm::vec2 position, std::vector<PlatformEvent>& out);
  void lifecycle(bool background, std::vector<PlatformEvent>& out);
  void liftAll(std::vector<PlatformEvent>& out);

  GameViewport viewport_;
  FingerSlots fingers_;
  bool background_ = false;
  bool quitSent_ = false;
};

}  // namespace fb
