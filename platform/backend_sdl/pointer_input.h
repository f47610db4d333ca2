#pragma once
// The SDL-free half of the window's input handling: window pixels to stage coordinates,
// mouse and touch events to runtime pointer calls, and window states to activation.
// Pure logic, so it is tested without a window.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"

namespace eq::sdl {

// A point in window coordinates to stage coordinates. The stage fills the window exactly
// (x and y stretched independently), so each axis scales on its own. A window of zero
// size maps everything to the origin.
Point windowToStage(double x, double y, double windowW, double windowH, double stageW, double stageH);

// A finger position (0..1 of the window on each axis) to stage coordinates.
Point touchToStage(double nx, double ny, double stageW, double stageH);

// One pointer event as SDL reported it, without SDL types.
struct RawPointer {
  enum class Kind { MouseMove, MouseDown, MouseUp, MouseWheel, FingerDown, FingerMove, FingerUp, WindowLeave };
  Kind kind = Kind::MouseMove;
  double x = 0, y = 0;     // window coordinates for the mouse, 0..1 for fingers
  bool fromTouch = false;  // a mouse event SDL made up from a touch
  int button = 1;          // mouse button; 1 is the left one
  int64_t finger = 0;      // finger id
  double wheel = 0;        // MouseWheel: notches, positive toward the user (SDL's sign turned round)
};

struct PointerCommand {
  enum class Action { Move, Down, Up, Leave, Wheel };
  Action action = Action::Move;
  Point stage;
  double notches = 0;  // Wheel
  bool operator==(const PointerCommand&) const = default;
};

// Turns raw events into runtime pointer calls. A touch is handled once: mouse events
// made up from touches are dropped and the finger events used instead. Only the first
// finger down steers the pointer; others are ignored until it lifts. Lifting it also
// leaves the stage, since no finger hovers after a tap.
//
// While a button is held the window system keeps reporting the mouse after it has left
// the window (with coordinates outside it) and says nothing of leaving until the
// release. A mouse outside the window has left the stage: the first report out there
// leaves it, and nothing more is passed on (moves, the release, the wheel) until the
// mouse is back inside.
class PointerTranslator {
 public:
  std::vector<PointerCommand> translate(const RawPointer& event, double windowW, double windowH,
                                        double stageW, double stageH);

 private:
  bool fingerDown_ = false;
  int64_t finger_ = 0;
  bool mouseOut_ = false;  // the mouse has left the window and not come back
};

// What the window and the system say about being in front of the player.
enum class ActivitySignal { FocusGained, FocusLost, Minimized, Restored, Hidden, Shown, EnterBackground, EnterForeground };

// Active means focused, not minimised, shown and in the foreground. update() reports a
// change only, so the runtime never gets two activations in a row.
class ActivityTracker {
 public:
  // The new state when this signal changed it.
  std::optional<bool> update(ActivitySignal signal);
  bool active() const { return focused_ && drawable(); }
  // Whether anything can be seen: not minimised, hidden or in the background.
  bool drawable() const { return !minimized_ && !hidden_ && !background_; }

 private:
  bool focused_ = true, minimized_ = false, hidden_ = false, background_ = false;
};

}  // namespace eq::sdl
