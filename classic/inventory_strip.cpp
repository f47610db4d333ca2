/*
 * Carries a taken item from the scene into a scrolling row, lets it be dragged out onto drop
 * targets, and closes the gap when it is used up. An item travels in flying_ and then joins
 * invArr, whose entries hold the home position that slides, shakes and returns aim for. Arrows and
 * wheel change only the target invMc1Vx, and eve_fun eases the row towards it frame by frame. An
 * item's parent tells who controls its position: the row while it rests, the strip while it flies
 * or is dragged. Main arms the stage handlers that removeAll later takes off.
 */
#include "classic/inventory_strip.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "classic/classic_game.h"
#include "platform/base/log.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_context.h"

namespace eq::classic {

// The two glows must stay different, because showsRefused recognises a refused item by comparing
// its filter with refusedGlow. glowArr holds a copy of glow, so a later change to glow shows only
// once glowArr is rebuilt, as reset does.
InventoryStrip::InventoryStrip(ClassicGame& game) : game_(game) {
  glow.color = Color::rgb(0xffffff);
  glow.alpha = 1;
  glow.blurX = 7;
  glow.blurY = 7;
  glow.strength = 3;
  glow.quality = 1;
  glow.inner = true;
  glowArr = {glow};
  refusedGlow.color = Color::rgb(0xe03020);
  refusedGlow.alpha = 1;
  refusedGlow.blurX = refusedGlow.blurY = 10;
  refusedGlow.strength = 3;
  refusedGlow.quality = 1;
  refusedGlow.inner = true;
}

DisplayObject* InventoryStrip::invMc() const { return game_.childByName("invMc"); }

DisplayObject* InventoryStrip::invMc1() const {
  DisplayObject* strip = invMc();
  return strip ? strip->childByName("mc") : nullptr;
}

// The result is zero or negative, since the row moves left to show older items. With 5 slots in
// view, 8 items give -300, while 5 items or fewer give 0 and the row cannot scroll.
double InventoryStrip::scrollLimit(size_t count) const {
  double over = static_cast<double>(count) - game_.content().variant.slotsInView;
  return -kSlotPitch * std::max(0.0, over);
}

double InventoryStrip::clampTarget(double x) const { return std::min(0.0, std::max(x, scrollLimit(invArr.size()))); }

// With a pitch of 100 and items 50 wide, half the gap is 25. A row at x 0 with 5 slots in view
// gets a window from 75 to 575, around slots that start at 100, 200 and so on to 500.
Rect InventoryStrip::windowIn(const DisplayObject& row) const {
  const double halfGap = (kSlotPitch - kItemSize) / 2;
  const double left = row.x() + kSlotPitch - halfGap;
  return Rect::of(left, 0, kSlotPitch * game_.content().variant.slotsInView, 0);
}

// The art's window keeps its height; its sides move to the whole slots.
void InventoryStrip::fitWindow(DisplayObject& mask, const DisplayObject& row) {
  Rect local = mask.localBounds();
  // An empty or zero-width mask has no usable scale and would divide by zero below.
  if (local.empty || local.w <= 0) return;
  Rect want = windowIn(row);
  mask.setScaleX(want.w / local.w);
  // The mask's art need not start at its own origin, so the scaled offset is taken off. Art from
  // -10, 250 wide, fitted to a window at 75 and 500 wide, gets scale 2 and x 95.
  mask.setX(want.x - mask.scaleX() * local.x);
}

// The pointer leads into invArr and dies with the next insertion or removal, so callers look the
// entry up afresh instead of keeping it.
StripItem* InventoryStrip::entryOf(const DisplayObject* clip) {
  for (auto& it : invArr) {
    if (it.clip.get() == clip) return &it;
  }
  return nullptr;
}

void InventoryStrip::reset() {
  glowArr = {glow};
  speed = 0;
  moved = false;
  draged = false;
  tempMc = {};
  curMc = {};
  zomMc = {};
  invArr.clear();
  flying_.clear();
}

void InventoryStrip::Main() {
  DisplayObject* strip = invMc();
  DisplayObject* row = invMc1();
  if (!strip || !row) {
    logError("content: ClassicGame has no invMc.mc; the inventory strip does not work");
  } else {
    // The row must be at 0 before fitWindow, which measures the window from the row's current x.
    row->setX(0);
    invMc1Vx = 0;
    if (DisplayObject* mask = strip->childByName("mask")) {
      fitWindow(*mask, *row);
      row->setMask(mask);
    }
    strip->bind(EventType::Wheel, this, &InventoryStrip::wheel_fun);
    const char* names[] = {"Lbtn", "Rbtn"};
    for (size_t i = 0; i < 2; ++i) {
      if (DisplayObject* arrow = strip->childByName(names[i])) {
        arrow->bind(EventType::RollOver, this, &InventoryStrip::over_fun);
        arrow->bind(EventType::RollOut, this, &InventoryStrip::out_fun);
        // An arrow already known keeps its recorded alpha. It may be dimmed at this moment, and
        // reading it again would take the dimmed value as its own and dim it further, from 0.35 to
        // about 0.12.
        if (arrows_[i].clip.get() != arrow) arrows_[i] = {WeakRef<DisplayObject>(arrow), arrow->alpha()};
      }
    }
    showArrowLimits();
  }
  if (Stage* st = game_.stage()) {
    st->bind(EventType::Release, this, &InventoryStrip::reles_fun);
    st->bind(EventType::PointerLeave, this, &InventoryStrip::leave_fun);
    st->bind(EventType::EnterFrame, this, &InventoryStrip::eve_fun);
  }
}

// --- offering and taking --------------------------------------------------------

void InventoryStrip::add_list_fun(DisplayObject& item) {
  if (game_.var().flag(item.name() + "Taken")) {
    item.setVisible(false);
  } else {
    item.bind(EventType::Press, this, &InventoryStrip::taken_fun);
  }
}

void InventoryStrip::taken_fun(Event& e) {
  DisplayObject* item = e.currentTarget;
  if (!item) return;
  game_.playSound("click");
  game_.context()->after(*this, 50, [this] { game_.playSound("collect"); });
  Var& v = game_.var();
  if (v.flag(item->name() + "Taken")) return;
  // The press handler goes before the flight starts, so the same item cannot be collected twice.
  // inv_fun1 later binds press_fun in its place.
  item->unbind(EventType::Press, this, &InventoryStrip::taken_fun);
  v.setFlag(item->name() + "Taken");
  inv_fun(*item);
  game_.prepareAhead();  // a document item opens a view of its own
}

// Both lists are needed: between inv_fun and inv_fun1 an item is in flying_ but not yet in invArr.
// Entries whose clip is gone are skipped.
std::vector<const DisplayObject*> InventoryStrip::heldItems() const {
  std::vector<const DisplayObject*> out;
  for (const auto* list : {&invArr, &flying_}) {
    for (const StripItem& item : *list) {
      if (const DisplayObject* c = item.clip.get()) out.push_back(c);
    }
  }
  return out;
}

void InventoryStrip::slideHome(StripItem& item) {
  DisplayObject* clip = item.clip.get();
  if (!clip) return;
  TweenSpec spec;
  spec.to = {{TweenProperty::X, item.vx}, {TweenProperty::Y, item.vy}};
  spec.durationMs = 500;
  game_.context()->tween(*clip, spec);
}

// Makes room at the first slot and sends the clip there along a curve. The mouse stays disabled
// until inv_fun1 settles the item and enables it again.
void InventoryStrip::inv_fun(DisplayObject& clip) {
  DisplayObject* strip = invMc();
  DisplayObject* row = invMc1();
  if (!strip || !row) return;
  game_.mouse_disable_fun();
  invMc1Vx = 0;
  // The row jumps to 0 without easing, because the landing point is measured from it just below
  // and has to hold for the whole flight.
  row->setX(0);
  Point start = clip.localToStage({0, 0});
  Point end = row->localToStage({kSlotPitch, 0});
  for (StripItem& it : invArr) {
    // Each item's home moves one slot right: with A at 100, a new B sends A to 200 and takes 100.
    // An item held outside the row gets its new home too but is not slid, and finds it when it
    // returns.
    it.vx += kSlotPitch;
    if (it.clip && it.clip->parent() == row) slideHome(it);
  }
  // The flight runs in the strip, since the row's mask would cut it off outside the window. Both
  // ends were taken in stage coordinates so that they survive the change of parent.
  strip->adopt(&clip);
  Point s = strip->stageToLocal(start);
  Point t = strip->stageToLocal(end);
  clip.setPosition(s.x, s.y);
  flying_.push_back({WeakRef<DisplayObject>(&clip), t.x, t.y});
  // The motion blur: horizontal streak, cleared when the item settles.
  clip.setFilters({BlurFilter{10, 2, 2}});
  TweenSpec path;
  path.to = {{TweenProperty::X, t.x}, {TweenProperty::Y, t.y}};
  path.durationMs = kFlyMs;
  path.easing = Easing::CircIn;
  // The curve is pulled towards a point halfway across and 200 above the start. From (400, 300) to
  // (100, 0) that point is (250, 100).
  path.control = Point{s.x - (s.x - t.x) / 2, s.y - 200};
  game_.context()->tween(clip, path);
  TweenSpec look;
  look.to = {{TweenProperty::Width, kItemSize}, {TweenProperty::Height, kItemSize}, {TweenProperty::Alpha, 0.5}};
  look.durationMs = kFlyMs;
  look.easing = Easing::Linear;
  game_.context()->tween(clip, look);
  WeakRef<DisplayObject> ref(&clip);
  // Settling waits 1 ms longer than the 500 ms flight. The weak reference covers a clip that is
  // destroyed in between.
  game_.context()->after(*this, kSettleMs, [this, ref] {
    if (DisplayObject* c = ref.get()) inv_fun1(*c);
  });
}

// Turns a flying clip into a resting strip item. Leaving flying_ before joining invArr keeps
// heldItems from listing it twice.
void InventoryStrip::inv_fun1(DisplayObject& clip) {
  flying_.erase(std::remove_if(flying_.begin(), flying_.end(),
                               [&](const StripItem& f) { return f.clip.address() == &clip; }),
                flying_.end());
  DisplayObject* row = invMc1();
  // Tweens still running would overwrite the alpha, size and position set below.
  game_.context()->services().tweens.cancelFor(&clip);
  clip.setAlpha(1);
  clip.setFilters({});
  // This comes before the early return, so the mouse disabled by inv_fun is enabled again even if
  // the game ended during the flight.
  game_.mouse_enable_fun();
  if (!row || game_.gameEnd) return;
  row->adopt(&clip);
  clip.setPosition(kSlotPitch, 0);
  clip.setWidth(kItemSize);
  clip.setHeight(kItemSize);
  // The newest item goes to the back of invArr and holds the leftmost slot, so a lower index means
  // a home further right. re_arrange_fun relies on this order.
  invArr.push_back({WeakRef<DisplayObject>(&clip), kSlotPitch, 0});
  // A strip item that opens a view of its own says so once it is here (its art hides
  // the badge where it lies in a view).
  if (const DocumentRow* doc = game_.content().documentFor(clip.name()); doc && !doc->badge.empty()) {
    if (DisplayObject* badge = clip.childByName(doc->badge)) badge->setVisible(true);
    else logError("content: strip item ", clip.name(), " has no badge '", doc->badge, "' (its documents row)");
  }
  clip.bind(EventType::RollOver, this, &InventoryStrip::over_fun2);
  clip.bind(EventType::RollOut, this, &InventoryStrip::out_fun2);
  clip.bind(EventType::Press, this, &InventoryStrip::press_fun);
}

// --- scrolling and highlight --------------------------------------------------------

void InventoryStrip::over_fun(Event& e) {
  // While one arrow is held, moved keeps the other from taking over the speed.
  if (game_.gameEnd || moved || !e.currentTarget) return;
  add_glow_fun(*e.currentTarget);
  // Lbtn lowers the target, which moves the row left and brings older items into view.
  double dir = e.currentTarget->name() == "Lbtn" ? -1 : 1;
  speed = kScrollSpeed * dir;
  moved = true;
}

void InventoryStrip::out_fun(Event& e) {
  if (game_.gameEnd || !moved) return;
  if (e.currentTarget) remov_glow_fun(*e.currentTarget);
  moved = false;
  restOnSlot(speed);
}

// Whole slots only: let go of an arrow and the row goes on to the next slot the way it
// was moving, so a short tap on an arrow moves it one slot.
void InventoryStrip::restOnSlot(double direction) {
  double slots = invMc1Vx / kSlotPitch;
  if (slots == std::floor(slots)) return;  // on a slot already (the pull-back after a removal keeps its say)
  slots = direction < 0 ? std::floor(slots) : std::ceil(slots);
  invMc1Vx = clampTarget(slots * kSlotPitch);
}

void InventoryStrip::wheel_fun(Event& e) {
  if (game_.gameEnd) return;
  // Fractions add up until they make a whole notch: three turns of 0.4 give 1.2, which scrolls one
  // slot and leaves 0.2 for later.
  wheelRest_ += e.wheel;
  const double notches = std::trunc(wheelRest_);
  if (notches == 0) return;
  wheelRest_ -= notches;
  // Toward the player (positive) shows older items, as Lbtn does.
  invMc1Vx = clampTarget(std::round(invMc1Vx / kSlotPitch) * kSlotPitch - notches * kSlotPitch);
}

void InventoryStrip::eve_fun() {
  if (game_.gameEnd) return;
  DisplayObject* row = invMc1();
  if (!row) return;
  // The clamp applies only while an arrow is held. After a removal the target may lie below the
  // new limit until re_arrange_fun2 brings it back.
  if (moved) {
    invMc1Vx += speed;
    invMc1Vx = clampTarget(invMc1Vx);
  }
  // A fifth of the remaining distance is covered in each frame: towards -100 the row goes from 0
  // to -20, -36, -48.8 and so on.
  row->setX(row->x() + (invMc1Vx - row->x()) * kEase);
  showArrowLimits();
}

// The newest item sits at the left and Lbtn shows older ones: which way has items behind
// it is not obvious, so an arrow that can take the row no further looks spent.
void InventoryStrip::showArrowLimits() {
  // The order matches arrows_: Lbtn can lower the target as far as the limit, Rbtn can raise it as
  // far as 0.
  const bool more[] = {invMc1Vx > scrollLimit(invArr.size()), invMc1Vx < 0};
  for (size_t i = 0; i < 2; ++i) {
    DisplayObject* arrow = arrows_[i].clip.get();
    if (!arrow) continue;
    const double want = arrows_[i].alpha * (more[i] ? 1 : kSpentArrowAlpha);
    if (arrow->alpha() != want) arrow->setAlpha(want);
  }
}

void InventoryStrip::over_fun2(Event& e) {
  if (game_.gameEnd || !e.currentTarget) return;
  add_glow_fun(*e.currentTarget);
}

void InventoryStrip::out_fun2(Event& e) {
  if (game_.gameEnd || !e.currentTarget) return;
  remov_glow_fun(*e.currentTarget);
}

void InventoryStrip::add_glow_fun(DisplayObject& clip) { clip.setFilters(glowArr); }
// The pointer leaves an item it just dropped in vain: the refused cue stays for its time.
void InventoryStrip::remov_glow_fun(DisplayObject& clip) {
  if (!showsRefused(clip)) clip.setFilters({});
}

// The refused state is kept in the filters themselves, not in a flag, so any other look put on the
// clip ends it.
bool InventoryStrip::showsRefused(const DisplayObject& clip) const {
  if (clip.filters().size() != 1) return false;
  const GlowFilter* g = std::get_if<GlowFilter>(&clip.filters()[0]);
  return g && *g == refusedGlow;
}

// --- dragging -------------------------------------------------------------------------

void InventoryStrip::press_fun(Event& e) {
  DisplayObject* item = e.currentTarget;
  DisplayObject* strip = invMc();
  Stage* st = game_.stage();
  if (game_.gameEnd || draged || !item || !strip || !st) return;
  game_.playSound("catch");
  curMc = WeakRef<DisplayObject>(item);
  game_.context()->services().tweens.cancelFor(item);  // a slide must not fight the drag
  // In the strip the item is free of the row's mask and can be seen anywhere. It also makes
  // slideHome's callers and shakeStep leave it alone during the drag.
  strip->adopt(item);
  Point p = strip->stageToLocal(e.stagePoint);
  item->setPosition(p.x, p.y);
  std::string here = game_.currentView();
  const DocumentRow* doc = game_.content().documentFor(item->name());
  // A document item opens its view unless a document view is already showing. The view being left
  // is stored in cframe before gotoView changes it, and the drag goes on with the item hidden.
  if (!game_.content().isDocumentView(here) && doc) {
    zomMc = WeakRef<DisplayObject>(item);
    item->setVisible(false);
    game_.var().cframe = here;
    game_.gotoView(doc->view);
  }
  st->startDrag(item, true);
  tempMc = WeakRef<DisplayObject>(item);
  draged = true;
}

void InventoryStrip::returnToRow(DisplayObject& clip, const StripItem* home) {
  DisplayObject* row = invMc1();
  if (!row) return;
  row->adopt(&clip);
  // Home coordinates belong to the row, so they are set after the adoption. Without an entry the
  // clip keeps the position it has.
  if (home) clip.setPosition(home->vx, home->vy);
}

void InventoryStrip::reles_fun(Event&) {
  if (game_.gameEnd || !draged) return;
  if (Stage* st = game_.stage()) st->stopDrag();
  DisplayObject* item = tempMc.get();
  // The drag state is cleared before the drop is resolved, so whatever the drop sets off finds no
  // drag in progress.
  draged = false;
  tempMc = {};
  if (!item) return;
  bool fired = resolveDrop(game_, *item);
  if (!fired) game_.hintCloserLook(*item);  // where it was let go, before it goes home
  // Visibility is read after the drop and put back after the return, so an item hidden for its
  // document stays hidden. The home is looked up only now because the drop may have changed
  // invArr.
  bool hidden = !item->visible();
  item->setVisible(true);
  returnToRow(*item, entryOf(item));
  if (hidden) item->setVisible(false);
  if (fired) {
    game_.playSound("drop");
    re_arrange_fun(*item);
  } else {
    game_.playSound("dropfail");
    refused_fun(*item);
  }
}

namespace {
// Offsets from home, as fractions of kShakePx; the last step lands home.
constexpr double kShake[] = {1, -0.85, 0.55, -0.3, 0};
constexpr size_t kShakeSteps = sizeof kShake / sizeof kShake[0];
}  // namespace

void InventoryStrip::refused_fun(DisplayObject& clip) {
  clip.setFilters({refusedGlow});
  WeakRef<DisplayObject> ref(&clip);
  shakeStep(ref, 0);
  // Cleared unless something else put its own look on the item meanwhile (the highlight).
  game_.context()->after(*this, kShakeMs, [this, ref] {
    DisplayObject* c = ref.get();
    if (c && showsRefused(*c)) c->setFilters({});
  });
}

// Each step starts the next when its tween completes. The home is looked up every time, since a
// new item may have shifted it during the shake.
void InventoryStrip::shakeStep(const WeakRef<DisplayObject>& ref, size_t step) {
  DisplayObject* clip = ref.get();
  const StripItem* home = clip ? entryOf(clip) : nullptr;
  // A drag, a slide or a removal takes the item over: the shake just stops.
  if (!home || step >= kShakeSteps || clip->parent() != invMc1()) return;
  TweenSpec spec;
  spec.to = {{TweenProperty::X, home->vx + kShake[step] * kShakePx}};
  spec.durationMs = kShakeMs / kShakeSteps;
  spec.easing = Easing::Linear;
  spec.onComplete = [this, ref, step] { shakeStep(ref, step + 1); };
  game_.context()->tween(*clip, spec);
}

// The item goes back to its home without resolving a drop or playing a sound, so it is neither
// used nor refused.
void InventoryStrip::leave_fun() {
  if (game_.gameEnd || !draged) return;
  if (Stage* st = game_.stage()) st->stopDrag();
  if (DisplayObject* item = tempMc.get()) returnToRow(*item, entryOf(item));
  draged = false;
  tempMc = {};
  curMc = {};
}

// --- removal ------------------------------------------------------------------------

void InventoryStrip::re_arrange_fun(DisplayObject& clip) {
  auto it = std::find_if(invArr.begin(), invArr.end(), [&](const StripItem& s) { return s.clip.get() == &clip; });
  if (it == invArr.end()) return;
  // The index is taken before the erase, which invalidates the iterator.
  size_t i = static_cast<size_t>(it - invArr.begin());
  clip.unbind(EventType::RollOver, this, &InventoryStrip::over_fun2);
  clip.unbind(EventType::RollOut, this, &InventoryStrip::out_fun2);
  clip.unbind(EventType::Press, this, &InventoryStrip::press_fun);
  invArr.erase(it);
  if (DisplayObject* parent = clip.parent()) discard(parent->removeChild(&clip), game_.stage());
  DisplayObject* row = invMc1();
  // Items before i are older and sit further right, so only they close the gap. With A at 300, B
  // at 200 and C at 100, removing B moves A to 200 and leaves C. Testing before decrementing keeps
  // the unsigned index from wrapping at 0.
  for (size_t k = i; k-- > 0;) {
    invArr[k].vx -= kSlotPitch;
    if (invArr[k].clip && invArr[k].clip->parent() == row) slideHome(invArr[k]);
  }
  game_.context()->after(*this, kSettleMs, [this] { re_arrange_fun2(); });
}

void InventoryStrip::re_arrange_fun2() {
  // A scrolled row comes back one slot, as there is now one item fewer. With 5 slots in view,
  // going from 7 items to 6 moves a target of -200 to the new limit of -100.
  if (invMc1Vx < 0) invMc1Vx += kSlotPitch;
}

void InventoryStrip::remove_inv_item(const std::string& name) {
  DisplayObject* row = invMc1();
  if (!row) return;
  // The search begins at child 1, so child 0 of the row is never matched. It must stop after a
  // removal, which changes the child list it walks.
  for (size_t i = 1; i < row->numChildren(); ++i) {
    DisplayObject* child = row->childAt(i);
    if (child->name() == name) {
      re_arrange_fun(*child);
      return;
    }
  }
}

void InventoryStrip::unbindStage() {
  Stage* st = game_.stage();
  if (!st) return;
  st->unbind(EventType::Release, this, &InventoryStrip::reles_fun);
  st->unbind(EventType::PointerLeave, this, &InventoryStrip::leave_fun);
  st->unbind(EventType::EnterFrame, this, &InventoryStrip::eve_fun);
}

void InventoryStrip::removeAll() {
  // The stage handlers go first, so no release or frame event reaches the strip while its items
  // are taken away.
  unbindStage();
  Stage* st = game_.stage();
  if (st && draged) st->stopDrag();
  for (StripItem& it : invArr) {
    DisplayObject* clip = it.clip.get();
    // The clip's own parent is asked, because a dragged item hangs in the strip and not in the
    // row.
    if (clip && clip->parent()) discard(clip->parent()->removeChild(clip), st);
  }
  invArr.clear();
  draged = false;
  moved = false;
  tempMc = {};
}

}  // namespace eq::classic
