/*
 * Turns raw window input into stage pointer commands, and window signals into changes of one
 * active state. The translator remembers whether the mouse is out and which finger is down, so
 * events must reach it in order. Mouse events marked as coming from touch produce nothing, as the
 * finger cases handle touch.
 */
#include "platform/backend_sdl/pointer_input.h"

namespace eq::sdl {

Point windowToStage(double x, double y, double windowW, double windowH, double stageW, double stageH) {
  if (windowW <= 0 || windowH <= 0) return {};
  // In an 800 wide window over a 1000 wide stage, x 400 gives 400 * 1000 / 800 = 500.
  return {x * stageW / windowW, y * stageH / windowH};
}

Point touchToStage(double nx, double ny, double stageW, double stageH) { return {nx * stageW, ny * stageH}; }

std::vector<PointerCommand> PointerTranslator::translate(const RawPointer& e, double windowW, double windowH,
                                                         double stageW, double stageH) {
  using Kind = RawPointer::Kind;
  using Action = PointerCommand::Action;
  // Mouse positions are scaled from window units and finger positions as fractions of the window,
  // so `e.x` is converted both ways and each case picks its own.
  Point mouse = windowToStage(e.x, e.y, windowW, windowH, stageW, stageH);
  Point touch = touchToStage(e.x, e.y, stageW, stageH);
  bool isMouse = e.kind == Kind::MouseMove || e.kind == Kind::MouseDown || e.kind == Kind::MouseUp ||
                 e.kind == Kind::MouseWheel;
  if (isMouse && !e.fromTouch) {
    bool outside = e.x < 0 || e.y < 0 || e.x >= windowW || e.y >= windowH;
    // Outside includes x equal to the width. One Leave is sent, then nothing, button events
    // included, until the mouse is back inside.
    if (outside) {
      if (mouseOut_) return {};
      mouseOut_ = true;
      return {{Action::Leave, {}}};
    }
    mouseOut_ = false;
  }
  switch (e.kind) {
    case Kind::MouseMove:
      if (e.fromTouch) return {};
      return {{Action::Move, mouse}};
    case Kind::MouseDown:
    case Kind::MouseUp:
      if (e.fromTouch || e.button != 1) return {};
      return {{e.kind == Kind::MouseDown ? Action::Down : Action::Up, mouse}};
    case Kind::MouseWheel:
      if (e.fromTouch || e.wheel == 0) return {};
      return {{Action::Wheel, mouse, e.wheel}};
    case Kind::FingerDown:
      // The first finger holds the pointer; others are ignored until it lifts.
      if (fingerDown_) return {};
      fingerDown_ = true;
      finger_ = e.finger;
      return {{Action::Down, touch}};
    case Kind::FingerMove:
      if (!fingerDown_ || e.finger != finger_) return {};
      return {{Action::Move, touch}};
    case Kind::FingerUp:
      if (!fingerDown_ || e.finger != finger_) return {};
      fingerDown_ = false;
      // A lifted finger does not hover as a mouse does, so Leave follows Up.
      return {{Action::Up, touch}, {Action::Leave, {}}};
    case Kind::WindowLeave:
      if (mouseOut_) return {};  // left already, when the mouse went out with a button held
      mouseOut_ = true;
      return {{Action::Leave, {}}};
  }
  return {};
}

std::optional<bool> ActivityTracker::update(ActivitySignal signal) {
  bool before = active();
  switch (signal) {
    case ActivitySignal::FocusGained: focused_ = true; break;
    case ActivitySignal::FocusLost: focused_ = false; break;
    case ActivitySignal::Minimized: minimized_ = true; break;
    case ActivitySignal::Restored: minimized_ = false; break;
    case ActivitySignal::Hidden: hidden_ = true; break;
    case ActivitySignal::Shown: hidden_ = false; break;
    case ActivitySignal::EnterBackground: background_ = true; break;
    case ActivitySignal::EnterForeground: background_ = false; break;
  }
  // One signal may leave the combined state as it was; the caller hears only of a switch in
  // active().
  if (active() == before) return std::nullopt;
  return active();
}

}  // namespace eq::sdl
