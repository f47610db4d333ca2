#pragma once
// Tweens: animate display-object properties from their current values to targets
// over time, along an easing curve. Targets are held only through WeakRef, so a
// tween never touches a destroyed or discarded object; such tweens end silently.
//
// Each property of an object belongs to at most one tween: a tween that begins
// animating a property takes it away from any older tween on the same object, and
// an older tween left with nothing to animate is dropped without its completion.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/tracked.h"
#include "platform/display/display_object.h"
#include "platform/time/clock.h"
#include "platform/tween/easing.h"

namespace eq {

enum class TweenProperty { X, Y, ScaleX, ScaleY, Width, Height, Alpha };

struct TweenSpec {
  std::vector<std::pair<TweenProperty, double>> to;  // end values; a repeated property: last wins
  TimeMs durationMs = 0;  // 0 or less: end values land at the first update
  Easing easing = Easing::QuadOut;
  // Quadratic curve control point for X/Y in the parent's coordinates: the position
  // follows (1-e)^2*start + 2(1-e)e*control + e^2*end, with e the eased progress.
  std::optional<Point> control;
  TimeMs delayMs = 0;  // start values are read, and properties claimed, when it ends
  std::function<void()> onComplete;
  uint64_t group = 0;  // the movie context that made it (0 for none)
};

class TweenEngine;

// A cancellable handle. Copyable, and safe to use after the tween ended or the
// engine is gone. Default-constructed handles refer to nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  // Stops the tween where it is; its completion does not run.
  void cancel();
  // True until the tween completes, is cancelled, replaced or dropped.
  bool active() const;

 private:
  friend class TweenEngine;
  TweenHandle(std::weak_ptr<TweenEngine*> engine, uint64_t id) : engine_(std::move(engine)), id_(id) {}
  std::weak_ptr<TweenEngine*> engine_;
  uint64_t id_ = 0;
};

class TweenEngine {
 public:
  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Starts a tween at `now` (inside update(): at that update's now). Without a delay
  // the start values are read at once; either way it is first applied at the next
  // update. A target already discarded gets an inactive handle and no tween.
  TweenHandle start(DisplayObject& target, TweenSpec spec, TimeMs now);
  // Advances every tween to `now`, then runs the completions of those that ended, in
  // start order. An update() called from inside a completion does nothing.
  void update(TimeMs now);
  // Cancels every tween of a movie context (group 0 is never cancelled this way).
  void cancelGroup(uint64_t group);
  // Cancels every tween on `target`, without completions.
  void cancelFor(const DisplayObject* target);
  // Any tween running or waiting out its delay.
  bool busy() const { return !tweens_.empty(); }
  size_t size() const { return tweens_.size(); }

 private:
  friend class TweenHandle;
  struct Channel {
    TweenProperty property;
    double from = 0, to = 0;
  };
  struct Tween {
    WeakRef<DisplayObject> target;
    std::vector<Channel> channels;
    TimeMs beginMs = 0;  // when the animation (after the delay) begins
    TimeMs durationMs = 0;
    Easing easing = Easing::QuadOut;
    std::optional<Point> control;
    bool begun = false;
    std::function<void()> onComplete;
    uint64_t group = 0;
  };
  struct Completion {
    uint64_t id;
    WeakRef<DisplayObject> target;
    uint64_t group;
    std::function<void()> fn;
  };

  void cancel(uint64_t id);
  bool active(uint64_t id) const { return tweens_.count(id) != 0; }
  // Reads start values and takes the tween's properties from older tweens.
  void begin(uint64_t id, Tween& tween, DisplayObject& target);
  static void apply(const Tween& tween, DisplayObject& target, double progress);

  std::map<uint64_t, Tween> tweens_;  // by id, which is start order
  std::vector<Completion> completions_;  // ended during the current update, not yet run
  uint64_t nextId_ = 1;
  bool updating_ = false;
  TimeMs updateNow_ = 0;
  std::shared_ptr<TweenEngine*> self_;  // handles watch this to outlive the engine safely
};

}  // namespace eq
