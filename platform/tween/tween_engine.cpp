/*
 * Animates display-object properties by keeping running and waiting tweens in a map ordered by id.
 * start() stores a tween and, without a delay, begins it at once; update() begins delayed ones
 * when they fall due, writes interpolated values and moves finished tweens into a queue of
 * completions. That queue is drained only after the pass over the map, so callbacks never run
 * while the map is being walked. Cancelling searches both the map and the queue, so a tween that
 * has ended can still have its callback silenced.
 */
#include "platform/tween/tween_engine.h"

#include <algorithm>

namespace eq {
namespace {

double read(const DisplayObject& o, TweenProperty p) {
  switch (p) {
    case TweenProperty::X: return o.x();
    case TweenProperty::Y: return o.y();
    case TweenProperty::ScaleX: return o.scaleX();
    case TweenProperty::ScaleY: return o.scaleY();
    case TweenProperty::Width: return o.width();
    case TweenProperty::Height: return o.height();
    case TweenProperty::Alpha: return o.alpha();
  }
  return 0;
}

void write(DisplayObject& o, TweenProperty p, double v) {
  switch (p) {
    case TweenProperty::X: o.setX(v); break;
    case TweenProperty::Y: o.setY(v); break;
    case TweenProperty::ScaleX: o.setScaleX(v); break;
    case TweenProperty::ScaleY: o.setScaleY(v); break;
    case TweenProperty::Width: o.setWidth(v); break;
    case TweenProperty::Height: o.setHeight(v); break;
    case TweenProperty::Alpha: o.setAlpha(v); break;
  }
}

}  // namespace

void TweenHandle::cancel() {
  // The locked value is a shared pointer to the engine's own address, hence the double
  // dereference; it locks to null once the engine has been destroyed.
  if (auto e = engine_.lock()) (*e)->cancel(id_);
}

bool TweenHandle::active() const {
  auto e = engine_.lock();
  return e && (*e)->active(id_);
}

TweenEngine::TweenEngine() : self_(std::make_shared<TweenEngine*>(this)) {}
TweenEngine::~TweenEngine() = default;

TweenHandle TweenEngine::start(DisplayObject& target, TweenSpec spec, TimeMs now) {
  WeakRef<DisplayObject> ref(&target);
  if (!ref) return TweenHandle();  // discarded: never read from it
  // A tween started from a completion is timed from the running update, whatever time the caller
  // passes, so chained tweens share one clock reading.
  if (updating_) now = updateNow_;

  Tween tween;
  tween.target = ref;
  for (const auto& [property, value] : spec.to) {
    auto same = [p = property](const Channel& c) { return c.property == p; };
    auto it = std::find_if(tween.channels.begin(), tween.channels.end(), same);
    if (it != tween.channels.end()) {
      it->to = value;
    } else {
      // The start value 0 is only a placeholder; begin() overwrites it before apply() uses it.
      tween.channels.push_back(Channel{property, 0, value});
    }
  }
  tween.beginMs = now + std::max<TimeMs>(0, spec.delayMs);
  tween.durationMs = spec.durationMs;
  tween.easing = spec.easing;
  tween.control = spec.control;
  tween.onComplete = std::move(spec.onComplete);
  tween.group = spec.group;

  const uint64_t id = nextId_++;
  // Map nodes stay put when others are erased, so this reference survives begin() dropping older
  // tweens.
  Tween& stored = tweens_.emplace(id, std::move(tween)).first->second;
  if (!(spec.delayMs > 0)) begin(id, stored, target);
  return TweenHandle(self_, id);
}

void TweenEngine::begin(uint64_t id, Tween& tween, DisplayObject& target) {
  tween.begun = true;
  for (Channel& c : tween.channels) c.from = read(target, c.property);

  // Ids are collected first because erasing inside the loop would invalidate the iterator it
  // stands on.
  std::vector<uint64_t> emptied;
  for (auto& [otherId, other] : tweens_) {
    // A tween still in its delay keeps its channels, since it makes its own claim when it begins.
    // One started with no properties has nothing to lose, so it runs on as a plain timer.
    if (otherId == id || !other.begun || other.target.get() != &target || other.channels.empty()) continue;
    auto claimed = [&tween](const Channel& c) {
      return std::any_of(tween.channels.begin(), tween.channels.end(),
                         [&c](const Channel& mine) { return mine.property == c.property; });
    };
    auto gone = std::remove_if(other.channels.begin(), other.channels.end(), claimed);
    if (gone == other.channels.end()) continue;
    other.channels.erase(gone, other.channels.end());
    if (other.channels.empty()) emptied.push_back(otherId);
  }
  for (uint64_t dropped : emptied) tweens_.erase(dropped);
}

void TweenEngine::apply(const Tween& tween, DisplayObject& target, double progress) {
  // The end values are written directly, so the final position carries no rounding from the easing
  // or the curve.
  if (progress >= 1) {
    for (const Channel& c : tween.channels) write(target, c.property, c.to);
    return;
  }
  const double e = ease(tween.easing, progress);
  for (const Channel& c : tween.channels) {
    double v = c.from + (c.to - c.from) * e;
    const bool onCurve = tween.control && (c.property == TweenProperty::X || c.property == TweenProperty::Y);
    if (onCurve) {
      const double k = c.property == TweenProperty::X ? tween.control->x : tween.control->y;
      // With start 0, control 80, end 100 and e = 0.5 this gives 0 + 40 + 25 = 65, where the
      // straight path would give 50.
      v = (1 - e) * (1 - e) * c.from + 2 * (1 - e) * e * k + e * e * c.to;
    }
    write(target, c.property, v);
  }
}

void TweenEngine::update(TimeMs now) {
  if (updating_) return;
  updating_ = true;
  updateNow_ = now;

  // Only tweens that exist now take part; ones started below wait for the next update.
  std::vector<uint64_t> ids;
  ids.reserve(tweens_.size());
  for (const auto& entry : tweens_) ids.push_back(entry.first);

  // Looking each id up again is what makes it harmless for begin() to erase other tweens during
  // the pass.
  for (uint64_t id : ids) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) continue;  // replaced or cancelled earlier in this pass
    Tween& tween = it->second;
    DisplayObject* target = tween.target.get();
    if (!target) {
      tweens_.erase(it);
      continue;
    }
    if (!tween.begun) {
      if (now < tween.beginMs) continue;
      begin(id, tween, *target);
    }
    double progress = 1;
    // Progress counts from the planned begin, not from the update that noticed it: due at 100 with
    // duration 200, an update at 150 gives 0.25. The lower clamp covers an update time earlier
    // than the begin time.
    if (tween.durationMs > 0) progress = std::clamp((now - tween.beginMs) / tween.durationMs, 0.0, 1.0);
    apply(tween, *target, progress);
    if (progress >= 1) {
      // The callback is moved out before the erase destroys the tween; the target reference goes
      // along so the completion can be skipped if the object has gone by then.
      completions_.push_back(Completion{id, tween.target, tween.group, std::move(tween.onComplete)});
      tweens_.erase(it);
    }
  }

  // Run after removal so a completion may start a new tween on the same property.
  // Cancels made by earlier completions clear an entry's fn.
  std::weak_ptr<TweenEngine*> alive = self_;
  // updating_ stays true throughout this loop, which is what makes nested update() calls return
  // and start() use updateNow_.
  for (size_t i = 0; i < completions_.size(); ++i) {
    if (!completions_[i].fn || !completions_[i].target) continue;
    // The callable is moved to a local because the callback may cancel its own tween or destroy
    // the engine, either of which would otherwise destroy the function while it runs.
    auto fn = std::move(completions_[i].fn);
    completions_[i].fn = nullptr;
    fn();
    if (alive.expired()) return;  // a completion destroyed the engine
  }
  completions_.clear();
  updating_ = false;
}

void TweenEngine::cancel(uint64_t id) {
  tweens_.erase(id);
  // A queued tween has already left tweens_, so its handle reads inactive, yet cancelling it here
  // still stops the callback.
  for (Completion& c : completions_) {
    if (c.id == id) c.fn = nullptr;
  }
}

void TweenEngine::cancelGroup(uint64_t group) {
  if (group == 0) return;
  std::erase_if(tweens_, [group](const auto& entry) { return entry.second.group == group; });
  for (Completion& c : completions_) {
    if (c.group == group) c.fn = nullptr;
  }
}

void TweenEngine::cancelFor(const DisplayObject* target) {
  if (!target) return;
  std::erase_if(tweens_, [target](const auto& entry) { return entry.second.target.address() == target; });
  for (Completion& c : completions_) {
    if (c.target.address() == target) c.fn = nullptr;
  }
}

}  // namespace eq
