/*
 * Turns SDL events into the backend's own pointer and activity values, and passes pointer input on
 * to the runtime. An event goes through rawPointerOf, then the translator, which answers with
 * commands in stage terms, then the matching runtime call. activityOf is a separate path for
 * window and app states. Both translations answer nullopt for an event that is not theirs, so a
 * caller can offer them any event. Nothing is kept here between events.
 */
#include "platform/backend_sdl/sdl_events.h"

#include <SDL.h>

#include "platform/runtime/runtime.h"

namespace eq::sdl {

std::optional<RawPointer> rawPointerOf(const SDL_Event& e) {
  using Kind = RawPointer::Kind;
  RawPointer p;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      p.kind = Kind::MouseMove;
      p.x = e.motion.x, p.y = e.motion.y;
      // SDL makes mouse events out of touches as well and marks them with this id, so the flag
      // tells them from a real mouse.
      p.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
      return p;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      p.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
      p.x = e.button.x, p.y = e.button.y;
      p.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
      // The left button is given as 1 and the others keep SDL's numbers, 2 for the middle and 3
      // for the right.
      p.button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button;
      return p;
    case SDL_MOUSEWHEEL: {
      p.kind = Kind::MouseWheel;
#if SDL_VERSION_ATLEAST(2, 0, 18)
      double away = e.wheel.preciseY;
#else
      double away = e.wheel.y;
#endif
      // Flipped scrolling has the opposite sign, so it is turned back first: a flipped -1 becomes
      // 1 away, and -1 for the stage.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) away = -away;
      p.wheel = -away;  // SDL counts away from the user; the stage counts toward (further down)
#if SDL_VERSION_ATLEAST(2, 26, 0)
      p.x = e.wheel.mouseX, p.y = e.wheel.mouseY;
#else
      // Before SDL 2.26 a wheel event has no position of its own, so the pointer's current one
      // stands in.
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      p.x = mx, p.y = my;
#endif
      p.fromTouch = e.wheel.which == SDL_TOUCH_MOUSEID;
      return p;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      p.kind = e.type == SDL_FINGERDOWN ? Kind::FingerDown : e.type == SDL_FINGERUP ? Kind::FingerUp : Kind::FingerMove;
      // SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's window
      // units.
      p.x = e.tfinger.x, p.y = e.tfinger.y;
      p.finger = e.tfinger.fingerId;
      return p;
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_LEAVE) return std::nullopt;
      p.kind = Kind::WindowLeave;
      return p;
    default:
      return std::nullopt;
  }
}

std::optional<ActivitySignal> activityOf(const SDL_Event& e) {
  using S = ActivitySignal;
  switch (e.type) {
    // The "will" and "did" events give the same signal, so one change can be signalled twice in a
    // row.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: return S::EnterBackground;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: return S::EnterForeground;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return S::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return S::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED: return S::Minimized;
        // A maximised window is on view again too, so both count as the end of being minimised.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return S::Restored;
        case SDL_WINDOWEVENT_HIDDEN: return S::Hidden;
        case SDL_WINDOWEVENT_SHOWN: return S::Shown;
        default: return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

void deliverPointerEvent(const SDL_Event& e, PointerTranslator& translator, double windowW, double windowH,
                         Runtime& rt) {
  std::optional<RawPointer> raw = rawPointerOf(e);
  if (!raw) return;
  const Stage& stage = rt.stage();
  // One event may give several commands or none; they reach the runtime in the translator's order.
  for (const PointerCommand& c : translator.translate(*raw, windowW, windowH, stage.stageWidth(), stage.stageHeight())) {
    switch (c.action) {
      case PointerCommand::Action::Move: rt.pointerMove(c.stage); break;
      case PointerCommand::Action::Down: rt.pointerDown(c.stage); break;
      case PointerCommand::Action::Up: rt.pointerUp(c.stage); break;
      case PointerCommand::Action::Leave: rt.pointerLeave(); break;
      case PointerCommand::Action::Wheel: rt.pointerWheel(c.stage, c.notches); break;
    }
  }
}

}  // namespace eq::sdl
