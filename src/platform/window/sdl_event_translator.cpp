/*
 * Turns SDL events into game events appended to the caller's list. Mouse and finger input meet in
 * touch(), where the finger table decides the index; window and app notices meet in lifecycle(),
 * which passes on only changes of state. The finger table and the background and quit flags last
 * from call to call, so events must be fed in the order they arrived.
 */
#include "platform/window/sdl_event_translator.h"

#include <SDL.h>

namespace fb {
namespace {

// Finger ids can repeat across touch devices, so both ids go into the key: device 1 with finger 2
// gives 1000001, device 2 with finger 1 gives 2000007.
std::int64_t touchKey(const SDL_TouchFingerEvent& e) {
  return static_cast<std::int64_t>(e.touchId) * 1000003 ^ static_cast<std::int64_t>(e.fingerId);
}

}  // namespace

void SdlEventTranslator::touch(PlatformEvent::Type type, std::int64_t id, glm::vec2 position,
                               std::vector<PlatformEvent>& out) {
  int finger = -1;
  switch (type) {
    case PlatformEvent::Type::TouchDown:
      finger = fingers_.press(id, position);
      break;
    case PlatformEvent::Type::TouchMove:
      finger = fingers_.move(id, position);
      break;
    default:
      fingers_.move(id, position);
      finger = fingers_.release(id);
      break;
  }
  // No finger means a touch beyond the tenth, a second press of one already down, or a move or
  // lift of one that is not, such as the mouse passing over with no button held. Nothing is
  // reported then.
  if (finger >= 0) {
    out.push_back({type, finger, position});
  }
}

void SdlEventTranslator::liftAll(std::vector<PlatformEvent>& out) {
  for (int finger = 0; finger < FingerSlots::kMaxFingers; ++finger) {
    if (fingers_.down(finger)) {
      out.push_back({PlatformEvent::Type::TouchUp, finger, fingers_.position(finger)});
    }
  }
  // With the table emptied, the real lift that may arrive later finds no slot and adds no second
  // TouchUp.
  fingers_ = FingerSlots{};
}

void SdlEventTranslator::lifecycle(bool background, std::vector<PlatformEvent>& out) {
  // One switch away can bring both a focus loss and a minimize; the second changes nothing.
  if (background == background_) {
    return;
  }
  background_ = background;
  if (background) {
    // Lifts go out before Background, so drags have ended by the time the game handles it.
    liftAll(out);
  }
  out.push_back({background ? PlatformEvent::Type::Background : PlatformEvent::Type::Foreground, 0, {}});
}

void SdlEventTranslator::translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  using T = PlatformEvent::Type;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL makes from touches are skipped, since the same touch also comes as a
      // finger event.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        const glm::vec2 at =
            viewport_.toGame({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        touch(e.type == SDL_MOUSEBUTTONDOWN ? T::TouchDown : T::TouchUp, FingerSlots::kMouse, at, out);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        const glm::vec2 at =
            viewport_.toGame({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        touch(T::TouchMove, FingerSlots::kMouse, at, out);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
        break;  // a touch SDL made up from the mouse, which is already finger 0
      }
      const glm::vec2 at = viewport_.normalizedToGame({e.tfinger.x, e.tfinger.y});
      const T type = e.type == SDL_FINGERDOWN ? T::TouchDown
                     : e.type == SDL_FINGERUP ? T::TouchUp
                                              : T::TouchMove;
      touch(type, touchKey(e.tfinger), at, out);
      break;
    }
    case SDL_KEYDOWN:
      // A held key sends repeats; only the first press counts.
      if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
        out.push_back({T::BackKey, 0, {}});
      } else if (e.key.repeat == 0 && e.key.keysym.sym == SDLK_F3) {
        out.push_back({T::ToggleFps, 0, {}});
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          lifecycle(true, out);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          lifecycle(false, out);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          // SDL can follow the closing of the last window with SDL_QUIT, so both cases share the
          // flag and one Quit is sent.
          if (!quitSent_) {
            quitSent_ = true;
            out.push_back({T::Quit, 0, {}});
          }
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      lifecycle(true, out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      lifecycle(false, out);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      if (!quitSent_) {
        quitSent_ = true;
        out.push_back({T::Quit, 0, {}});
      }
      break;
    default:
      break;
  }
}

}  // namespace fb
