/*
 * Turns pointer positions into events and drives the per-frame work of the display tree. A move,
 * press or wheel stores the position, moves the dragged object, hit-tests, updates the hover chain
 * and then bubbles its event from the target to the stage; a release sends its events before the
 * hover is updated. Handlers may change the tree at any of these points, so event chains and
 * listener lists hold weak references.
 */
#include "platform/display/stage.h"

#include <algorithm>

namespace eq {

Stage::Stage(double width, double height, double frameRate)
    : width_(width), height_(height), frameRate_(frameRate) {}

// The children and parked objects go while the Stage's own members still exist. Left to the base
// destructor, the children would outlive those members.
Stage::~Stage() {
  removeAllChildren();
  parked_.clear();
}

void Stage::setDesignSize(double w, double h, double frameRate) {
  width_ = w, height_ = h, frameRate_ = frameRate;
  markChanged();
}

namespace {
// A hit without a target means that something covers the point but nothing has accepted the
// pointer yet. It still blocks whatever lies behind.
struct Probe {
  bool hit = false;
  DisplayObject* target = nullptr;
};

bool isContainer(const DisplayObject& o) {
  ObjectKind k = o.kind();
  return k == ObjectKind::Container || k == ObjectKind::Clip || k == ObjectKind::Loader;
}

// Searches front to back and stops at the first hit. A leaf reports a hit with no target, and on
// the way up the nearest container with pointer input enabled takes it. A container whose children
// are closed to the pointer drops the target found inside and offers itself instead.
Probe probe(DisplayObject& node, Point sp, const Matrix& parentToStage) {
  // A mask is a region, not art: placed in front of what it masks it must not catch taps.
  if (!node.visible() || !node.hitTestable() || node.isMask()) return {};
  Matrix m = parentToStage * node.localMatrix();
  if (DisplayObject* mask = node.mask()) {
    // Both sides are in stage coordinates, so the mask need not be a sibling of what it masks.
    if (!mask->boundsIn(nullptr).contains(sp)) return {};
  }
  for (size_t i = node.numChildren(); i-- > 0;) {
    Probe h = probe(*node.childAt(i), sp, m);
    if (!h.hit) continue;
    DisplayObject* target = node.childrenPointerEnabled() ? h.target : nullptr;
    if (!target && isContainer(node) && node.pointerEnabled()) target = &node;
    return {true, target};
  }
  // A squashed object (scale 0) covers no area; its inverse would be meaningless.
  if (m.invertible() && node.hitsContent(m.inverted().apply(sp))) {
    return {true, isContainer(node) && node.pointerEnabled() ? &node : nullptr};
  }
  return {};
}
}  // namespace

// Never returns null: an empty spot, or a hit that no object accepted, yields the stage itself.
DisplayObject* Stage::hitTest(Point p) {
  for (size_t i = numChildren(); i-- > 0;) {
    Probe h = probe(*childAt(i), p, Matrix{});
    if (h.hit) return (h.target && childrenPointerEnabled()) ? h.target : this;
  }
  return this;
}

void Stage::dispatchBubbling(Event e, DisplayObject* target) {
  if (!target) target = this;
  e.target = target;
  // The path is fixed before the first handler runs, so moving the target mid-event does not
  // reroute it. Ancestors destroyed meanwhile are skipped and the rest still get the event.
  std::vector<WeakRef<DisplayObject>> chain;
  for (DisplayObject* o = target; o; o = o->parent()) chain.emplace_back(o);
  for (auto& ref : chain) {
    DisplayObject* o = ref.get();
    if (!o) continue;
    e.currentTarget = o;
    o->runBindings(e);
    if (e.propagationStopped) break;
  }
}

// Only the difference between the two chains gets events. Going from A to B inside the same parent
// P sends RollOut to A and RollOver to B, and nothing to P. RollOut runs from the innermost object
// outward, RollOver from the outermost inward.
void Stage::updateHover(DisplayObject* target) {
  std::vector<WeakRef<DisplayObject>> chain;
  for (DisplayObject* o = target; o; o = o->parent()) chain.emplace_back(o);
  auto inChain = [](const std::vector<WeakRef<DisplayObject>>& c, DisplayObject* o) {
    for (const auto& r : c) {
      if (r.get() == o) return true;
    }
    return false;
  };
  std::vector<WeakRef<DisplayObject>> old = std::move(hoverChain_);
  // Stored before any handler runs, so a handler that leads back here compares against the new
  // chain.
  hoverChain_ = chain;
  wantsHand_ = false;
  for (const auto& r : chain) {
    if (r && r->handCursor()) wantsHand_ = true;
  }
  for (auto& r : old) {
    DisplayObject* o = r.get();
    if (o && !inChain(chain, o)) {
      Event e{EventType::RollOut, o, o, pointer_};
      o->runBindings(e);
    }
  }
  for (size_t i = chain.size(); i-- > 0;) {
    DisplayObject* o = chain[i].get();
    if (o && !inChain(old, o)) {
      Event e{EventType::RollOver, o, o, pointer_};
      o->runBindings(e);
    }
  }
}

void Stage::followDrag() {
  DisplayObject* d = dragged_.get();
  if (!d) return;
  DisplayObject* parent = d->parent();
  // An object that was taken out of the tree ends its own drag.
  if (!parent) {
    dragged_ = {};
    return;
  }
  Point local = parent->stageToLocal(pointer_);
  d->setPosition(local.x - dragOffset_.x, local.y - dragOffset_.y);
}

void Stage::pointerMove(Point p) {
  pointer_ = p;
  pointerInside_ = true;
  // The drag comes before the hit test, so that the test sees the object at its new place.
  followDrag();
  DisplayObject* target = hitTest(p);
  updateHover(target);
  dispatchBubbling(Event{EventType::Move, nullptr, nullptr, p}, hitTest(p));
}

void Stage::pointerDown(Point p) {
  pointer_ = p;
  pointerInside_ = true;
  followDrag();
  DisplayObject* target = hitTest(p);
  updateHover(target);
  target = hitTest(p);  // roll-over handlers may have changed the tree
  pressed_ = WeakRef<DisplayObject>(target);
  dispatchBubbling(Event{EventType::Press, nullptr, nullptr, p}, target);
}

void Stage::pointerUp(Point p) {
  pointer_ = p;
  pointerInside_ = true;
  followDrag();
  DisplayObject* target = hitTest(p);
  DisplayObject* pressed = pressed_.get();
  pressed_ = {};
  // Click needs press and release on the same object. The raw pressed pointer may dangle after the
  // Release handlers, so it is used only if this weak reference still resolves to the same
  // address.
  WeakRef<DisplayObject> targetRef(target);
  dispatchBubbling(Event{EventType::Release, nullptr, nullptr, p}, target);
  if (pressed && targetRef.get() == pressed) {
    dispatchBubbling(Event{EventType::Click, nullptr, nullptr, p}, pressed);
  }
  // A handler may have called pointerLeave, and then the hover chain must stay empty.
  if (pointerInside_) updateHover(hitTest(p));
}

void Stage::pointerWheel(Point p, double notches) {
  pointer_ = p;
  pointerInside_ = true;
  followDrag();
  DisplayObject* target = hitTest(p);
  updateHover(target);
  Event e{EventType::Wheel, nullptr, nullptr, p};
  e.wheel = notches;
  dispatchBubbling(e, hitTest(p));
}

void Stage::pointerLeave() {
  pointerInside_ = false;
  // Forgetting the press means that a release after the pointer returns makes no Click. A drag is
  // left in place.
  pressed_ = {};
  updateHover(nullptr);
  Event e{EventType::PointerLeave, this, this, pointer_};
  runBindings(e);
}

void Stage::refreshHover() {
  if (pointerInside_) {
    followDrag();
    updateHover(hitTest(pointer_));
  }
}

void Stage::startDrag(DisplayObject* object, bool lockOrigin) {
  dragged_ = WeakRef<DisplayObject>(object);
  dragOffset_ = {};
  // The offset keeps the grabbed point under the pointer: with the object at x 100 and the pointer
  // at 130 it is 30, so moving to 150 puts the object at 120. With lockOrigin it stays zero and
  // the origin jumps to the pointer.
  if (object && object->parent() && !lockOrigin) {
    Point local = object->parent()->stageToLocal(pointer_);
    dragOffset_ = {local.x - object->x(), local.y - object->y()};
  }
  followDrag();
}

void Stage::stopDrag() { dragged_ = {}; }

namespace {
template <typename Pred>
void gather(DisplayObject& node, std::vector<WeakRef<DisplayObject>>& out, Pred pred) {
  if (pred(node)) out.emplace_back(&node);
  for (size_t i = 0; i < node.numChildren(); ++i) gather(*node.childAt(i), out, pred);
}
}  // namespace

void Stage::dispatchEnterFrame() {
  std::vector<WeakRef<DisplayObject>> listeners;
  gather(*this, listeners, [](const DisplayObject& o) { return o.hasBindingsFor(EventType::EnterFrame); });
  for (auto& ref : listeners) {
    DisplayObject* o = ref.get();
    // Earlier handlers may have destroyed this object or taken it off the stage. Objects added
    // during the run wait for the next call.
    if (!o || !o->stage()) continue;
    Event e{EventType::EnterFrame, o, o, pointer_};
    o->runBindings(e);
  }
}

void Stage::advanceTimelines() {
  std::vector<WeakRef<DisplayObject>> clips;
  gather(*this, clips, [](const DisplayObject& o) { return o.kind() == ObjectKind::Clip; });
  for (auto& ref : clips) {
    DisplayObject* o = ref.get();
    // A clip made in frame 10 is skipped while frameNumber_ is 10 and can first advance at 11.
    if (!o || !o->stage() || o->bornFrame() >= frameNumber_) continue;
    static_cast<Clip*>(o)->advance();
  }
}

// Also true for an EnterFrame binding or a drag, without any playing clip. A clip with a single
// frame does not count. The const_cast only satisfies gather's signature; the test reads and
// changes nothing.
bool Stage::hasPlayingClips() const {
  std::vector<WeakRef<DisplayObject>> busy;
  gather(const_cast<Stage&>(*this), busy, [](const DisplayObject& o) {
    if (o.hasBindingsFor(EventType::EnterFrame)) return true;  // it expects every frame
    if (o.kind() != ObjectKind::Clip) return false;
    const Clip& c = static_cast<const Clip&>(o);
    return c.isPlaying() && c.totalFrames() > 1;
  });
  return !busy.empty() || dragged_;
}

void Stage::dispatchActivation(bool active) {
  Event e{active ? EventType::Activate : EventType::Deactivate, this, this, pointer_};
  runBindings(e);
}

void Stage::parkForDisposal(std::unique_ptr<DisplayObject> object) { parked_.push_back(std::move(object)); }

void Stage::disposeParked() {
  // Destructors may discard more; loop until quiet.
  while (!parked_.empty()) {
    // Moved out first, so that destructors which park more objects append to parked_ and not to
    // the list being walked.
    std::vector<std::unique_ptr<DisplayObject>> batch = std::move(parked_);
    parked_.clear();
    // In parking order: an unloaded movie's objects go before the context they point at.
    for (auto& object : batch) object.reset();
  }
}

}  // namespace eq
