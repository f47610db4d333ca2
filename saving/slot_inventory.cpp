/*
 * Runs the item strip: it fills the slots from the record, flies picked-up items into them, closes
 * gaps and scrolls. A slot's frame is its item number, while placed_ says whether the slot holds
 * an item, since a free slot keeps its old frame. gameFrame() must run before hideinventary(),
 * which uses the counts it collects. A pick-up goes from clickFunction() through cmplttweenend()
 * to OncompleteFunction(), where flag and record are written. Held buttons and the settling that
 * follows share one frame handler, and settleDir_ tells which of them is moving the strip.
 */
#include "saving/slot_inventory.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_context.h"
#include "saving/engine_clips.h"
#include "saving/game_mc.h"

namespace eq::saving {

namespace {
constexpr Point kCentrePose{388.95, 219};
constexpr double kCentreScale = 2.5, kSlotScale = 0.5;
constexpr double kHoverScale = 1.2, kHoverMs = 100;
constexpr double kScrollMs = 500;
// Scroll limit while a button is held, and the snap and flight limit, ten apart.
constexpr double kHeldLimit = 590, kSnapLimit = 580;
// Where the eighth and later pick-ups land, from the strip's origin (655, 440 on screen).
constexpr double kLateSlotOffset = 585;
// The stackable items and the store field that counts each.
constexpr std::pair<int, const char*> kStackables[] = {{1, "bull"},  {2, "cull"},  {3, "dull"},  {10, "eull"},
                                                      {19, "full"}, {20, "gull"}, {22, "hull"}, {23, "iull"},
                                                      {24, "jull"}, {25, "kull"}, {32, "oull"}};

// Whole numbers lose their decimals: 3.0 gives "3", while 2.5 gives "2.500000".
std::string numberText(double n) {
  long long whole = static_cast<long long>(n);
  return static_cast<double>(whole) == n ? std::to_string(whole) : std::to_string(n);
}
}  // namespace

SlotInventory::SlotInventory(GameMc& game) : game_(game) {}

ContainerMc* SlotInventory::slot(int index) const {
  DisplayObject* c = container();
  if (!c || index < 1 || index > kSlotCount) return nullptr;
  return dynamic_cast<ContainerMc*>(c->childByName("i" + std::to_string(index)));
}

ContainerMc* SlotInventory::slotNamed(const std::string& name) const {
  int n = numberAfterI(name);
  return n >= 1 && n <= kSlotCount ? slot(n) : nullptr;
}

DisplayObject* SlotInventory::container() const {
  DisplayObject* content = game_.childByName("mcContent");
  return content ? content->childByName("mcContainer") : nullptr;
}

Point SlotInventory::stripOrigin() const {
  DisplayObject* content = game_.childByName("mcContent");
  if (!content) return {70, 440};
  // Flying copies are children of GameMc, so the strip's origin is carried through stage
  // coordinates into GameMc's own.
  return game_.stageToLocal(content->localToStage({0, 0}));
}

int SlotInventory::slotOfItem(int n) const {
  for (int i = 1; i <= kSlotCount; ++i) {
    ContainerMc* s = slot(i);
    // The placed test is needed because a used item's frame stays on its slot after the slot is
    // freed.
    if (s && placed(i) && s->currentFrame() == n) return i;
  }
  return 0;
}

// A slot that a flight is heading for is not marked placed until the landing; this keeps another
// pick-up from choosing it.
bool SlotInventory::reserved(int index) const {
  for (const Flight& f : flights_) {
    if (f.slot == index) return true;
  }
  return false;
}

// Flights live in a vector whose elements move when one is added or removed, so tween callbacks
// keep a reference to the copy and look the flight up again here instead of holding a pointer.
SlotInventory::Flight* SlotInventory::flightOf(const Clip* copy) {
  for (Flight& f : flights_) {
    if (f.copy.get() == copy) return &f;
  }
  return nullptr;
}

// --- set-up ------------------------------------------------------------------------------

void SlotInventory::gameFrame() {
  strInventoryObject = game_.content().tooltips;
  numofobjcount = 0;
  for (const char* name : {"mcUpLeft", "mcDownRight"}) {
    if (DisplayObject* b = game_.childByName(name)) b->bind(EventType::Press, this, &SlotInventory::mcLeftRightDownfun);
  }
  if (Stage* st = game_.stage()) st->bind(EventType::Release, this, &SlotInventory::mcLeftRightUpfun);
  // Entry 0 is a filler, so the readers of this list start at 1.
  reposarr.assign(1, {0, 0});
  Data& d = game_.data();
  // A snapshot of the counts, which hideinventary() turns into the slots' count texts. Each field
  // named in kStackables must be a number field of the store, as the pointer is used directly.
  for (const auto& [item, field] : kStackables) reposarr.emplace_back(item, *d.numberField(field));
  removearr.clear();
  clicked = false;
  flights_.clear();
  placed_.fill(false);
}

void SlotInventory::hideinventary() {
  SaveRecord& rec = game_.sharedobj;
  bool saved = rec.present();
  DisplayObject* content = game_.childByName("mcContent");
  DisplayObject* box = container();
  if (!box) logError("content: GameMc has no mcContent.mcContainer; the inventory does not work");
  if (content && box) {
    if (DisplayObject* mask = content->childByName("mask")) box->setMask(mask);
    box->setX(0);
    content->bind(EventType::Wheel, this, &SlotInventory::wheelFun);
  }
  // The taken slots of the record, in slot order; a hand-made or damaged record may
  // repeat an item or leave gaps, and the strip is always packed from slot 1.
  std::vector<SlotEntry> entries;
  std::vector<bool> seen(static_cast<size_t>(kMaxItemNumber) + 1, false);
  bool gap = false, gapped = false;
  // Without a saved game this loop does not run, entries stays empty and the strip starts empty.
  for (int i = 1; i <= kSlotCount && saved; ++i) {
    ContainerMc* s = slot(i);
    std::optional<SlotEntry> entry = s ? rec.slot(i, std::min(s->totalFrames(), game_.content().highestItem())) : std::nullopt;
    if (entry && seen[static_cast<size_t>(entry->item)]) {
      logWarn("save record: \"", slotKey(i), "\" holds item ", entry->item, " a second time; that slot is left free");
      entry.reset();
    }
    if (!entry) {
      gap = true;
      continue;
    }
    // Set only when an item follows a free slot. Items in slots 1 and 3 count as gapped; items in
    // 1 and 2 with nothing after them do not.
    gapped = gapped || gap;
    seen[static_cast<size_t>(entry->item)] = true;
    entries.push_back(*entry);
  }
  for (int i = 1; i <= kSlotCount; ++i) {
    ContainerMc* s = slot(i);
    placed_[static_cast<size_t>(i)] = false;
    if (!saved) rec.setSlotFree(i);
    if (!s) {
      logError("content: the inventory has no slot i", i, " (class containermc) in mcContent.mcContainer");
      continue;
    }
    // The k-th entry goes to slot k whatever slot it came from: items read from slots 2 and 5 end
    // up in 1 and 2.
    if (static_cast<size_t>(i) <= entries.size()) {
      const SlotEntry& entry = entries[static_cast<size_t>(i) - 1];
      placed_[static_cast<size_t>(i)] = true;
      s->setVisible(true);
      s->gotoAndStop(entry.item);
      s->strName = "i" + std::to_string(entry.item);
      s->setCountText("");
      // A count of 0 leaves the text empty, as does an item that is not stackable.
      for (size_t k = 1; k < reposarr.size(); ++k) {
        if (reposarr[k].first == entry.item && reposarr[k].second != 0) s->setCountText(numberText(reposarr[k].second));
      }
    } else {
      s->setVisible(false);
    }
    s->setScaleX(1);
    s->setScaleY(1);
    s->setHandCursor(true);
    s->setChildrenPointerEnabled(false);
    s->bind(EventType::Press, this, &SlotInventory::downFun);
    s->bind(EventType::RollOver, this, &SlotInventory::mouseOver);
    s->bind(EventType::RollOut, this, &SlotInventory::mouseOut);
  }
  if (gapped) logWarn("save record: the strip had gaps; its items were moved up");
  // The record says what the strip shows, bad entries gone.
  if (saved) restore();
  bindStage(true);
}

// Switching off removes more than switching on adds: the arrow release bound in gameFrame() and
// the frame handler bound by a held arrow go as well, so no stage event reaches the strip
// afterwards.
void SlotInventory::bindStage(bool on) {
  Stage* st = game_.stage();
  if (!st) return;
  if (on) {
    st->bind(EventType::PointerLeave, this, &SlotInventory::upFun1);
    st->bind(EventType::Release, this, &SlotInventory::upFun);
  } else {
    st->unbind(EventType::PointerLeave, this, &SlotInventory::upFun1);
    st->unbind(EventType::Release, this, &SlotInventory::upFun);
    st->unbind(EventType::Release, this, &SlotInventory::mcLeftRightUpfun);
    st->unbind(EventType::EnterFrame, this, &SlotInventory::myUpdateFunction);
  }
}

void SlotInventory::removeAll() {
  // A flight cut short has set no flag and written no slot, because both happen on landing, so its
  // item counts as not taken.
  for (Flight& f : flights_) {
    f.tween.cancel();
    if (Clip* c = f.copy.get(); c && c->parent()) discard(c->parent()->removeChild(c), game_.stage());
  }
  flights_.clear();
  for (TweenHandle& t : pops_) t.cancel();
  pops_.clear();
  scroll_.cancel();
  settleDir_ = 0;
  if (clicked) {
    if (Stage* st = game_.stage()) st->stopDrag();
    clicked = false;
  }
  for (auto& ref : removearr) {
    if (DisplayObject* c = ref.get(); c && c->parent()) discard(c->parent()->removeChild(c), game_.stage());
  }
  removearr.clear();
  for (int i = 1; i <= kSlotCount; ++i) {
    if (ContainerMc* s = slot(i)) s->unbind(EventType::Press, this, &SlotInventory::downFun);
  }
  bindStage(false);
  if (DisplayObject* content = game_.childByName("mcContent")) content->unbind(EventType::Wheel, this, &SlotInventory::wheelFun);
  mcUpLeftvar = mcDownRightvar = false;
}

// --- pick-up -----------------------------------------------------------------------------

int SlotInventory::checkEmpyplace(int n, bool stackable) const {
  // Walks from slot 1 and takes whichever comes first, a visible stack of the same item or a slot
  // neither placed nor reserved. This relies on the packed strip, where a stack lies ahead of the
  // first free slot. With items 5 and 1 in slots 1 and 2, a stackable 1 gets slot 2 and a new item
  // 7 gets slot 3. A result of 0 means no room.
  for (int i = 1; i <= kSlotCount; ++i) {
    ContainerMc* s = slot(i);
    if (!s) continue;
    bool taken = placed(i) || reserved(i);
    if (stackable && placed(i) && s->currentFrame() == n && s->visible()) return i;
    if (!taken) return i;
  }
  return 0;
}

// The copy is not yet on the display list: the caller owns it and adds it to GameMc, whose
// coordinates the position is in. The item number picks the frame.
std::unique_ptr<Clip> SlotInventory::makeCopy(int frame, Point stagePoint) {
  std::unique_ptr<Clip> copy = game_.context()->create<Clip>("tweenMc");
  if (!copy) return nullptr;
  copy->gotoAndStop(frame);
  copy->setHitTestable(false);  // the finger reaches what lies under it
  Point p = game_.stageToLocal(stagePoint);
  copy->setPosition(p.x, p.y);
  return copy;
}

// Returns true once a flight has begun, not when the item is in its slot. On false nothing has
// changed, so the caller can leave the item where it lies.
bool SlotInventory::clickFunction(int n, const std::string& flagName, bool stackable, const std::string& sizeName) {
  int p = checkEmpyplace(n, stackable);
  if (p == 0) {
    logInfo("saving: every slot is taken; item ", n, " stays where it lies");
    return false;
  }
  Stage* st = game_.stage();
  std::unique_ptr<Clip> made = makeCopy(n, st ? st->pointer() : Point{});
  if (!made) {
    logError("content: the movie has no clip symbol 'tweenMc'; item ", n, " cannot fly into the inventory");
    return false;
  }
  // Input stays off for both legs of the flight and the pop in the slot. OncompleteFunction1()
  // turns it on again, or cmplttweenend() when the flight cannot go on.
  game_.data().enablefalse();
  Clip* copy = game_.add(std::move(made));
  Flight flight;
  flight.slot = p;
  flight.item = n;
  flight.copy = WeakRef<Clip>(copy);
  flight.flagName = flagName;
  flight.sizeName = sizeName;
  flight.stackable = stackable;
  flights_.push_back(flight);
  Flight& f = flights_.back();
  bool inMainScene = false;
  // Entry 0 of mainbgarr is skipped. Outside the main scenes the item skips the enlarged pose in
  // the middle and flies straight to the strip.
  for (size_t i = 1; i < game_.mainbgarr.size(); ++i) inMainScene = inMainScene || game_.mainbgarr[i] == game_.currentLabel();
  if (!inMainScene) {
    cmplttweenend(&f);
    return true;
  }
  TweenSpec pose;
  pose.to = {{TweenProperty::X, kCentrePose.x}, {TweenProperty::Y, kCentrePose.y},
             {TweenProperty::ScaleX, kCentreScale}, {TweenProperty::ScaleY, kCentreScale}};
  pose.durationMs = kFlightMs;
  WeakRef<Clip> ref(copy);
  pose.onComplete = [this, ref] {
    // The lookup finds nothing if the flight was dropped meanwhile, and then the second leg does
    // not start.
    if (Flight* fl = flightOf(ref.get())) cmplttweenend(fl);
  };
  f.tween = game_.context()->tween(*copy, pose);
  return true;
}

// The second leg: the copy shrinks on its way to the slot chosen at the start. The pointer must
// still belong to flights_; after the erase below it must not be used again.
void SlotInventory::cmplttweenend(Flight* flight) {
  Clip* copy = flight->copy.get();
  ContainerMc* target = slot(flight->slot);
  if (!copy || !target) {
    // Nothing left to fly: the item stays untaken and the game takes input again.
    std::erase_if(flights_, [flight](const Flight& f) { return &f == flight; });
    game_.data().enabletrue();
    return;
  }
  int p = flight->slot;
  Point origin = stripOrigin();
  Point to;
  // Slots beyond the view are scrolled in while the copy is on its way, so it aims at a fixed
  // distance from the strip's origin instead of the slot's own x.
  if (p > kSlotsInView) {
    callinventory(-(kSlotPitch * p - kSnapLimit));
    to = {origin.x + kLateSlotOffset, origin.y};
  } else if (flight->stackable && target->visible()) {
    ContainerMc* first = slot(1);
    to = {target->x() + 190, (first ? first->x() : 0) + 365};
  } else {
    to = {origin.x + target->x(), origin.y};
  }
  TweenSpec spec;
  spec.to = {{TweenProperty::X, to.x}, {TweenProperty::Y, to.y}, {TweenProperty::ScaleX, kSlotScale},
             {TweenProperty::ScaleY, kSlotScale}};
  spec.durationMs = kFlightMs;
  WeakRef<Clip> ref(copy);
  spec.onComplete = [this, ref, p] {
    Flight* fl = flightOf(ref.get());
    if (!fl) return;
    // Copied out first, because fl points into the vector that the next statement changes.
    Flight landed = *fl;
    std::erase_if(flights_, [&ref](const Flight& f) { return f.copy.address() == ref.address(); });
    OncompleteFunction(p, landed);
  };
  flight->tween = game_.context()->tween(*copy, spec);
}

void SlotInventory::OncompleteFunction(int p, Flight flight) {
  ContainerMc* s = slot(p);
  SaveRecord& rec = game_.sharedobj;
  Data& d = game_.data();
  // The flying copy gives way to the slot itself, which takes the item's frame and grows from
  // scale 0.
  if (Clip* c = flight.copy.get(); c && c->parent()) discard(c->parent()->removeChild(c), game_.stage());
  if (!s) return;
  placed_[static_cast<size_t>(p)] = true;
  s->setVisible(true);
  s->gotoAndStop(flight.item);
  s->setScaleX(0);
  s->setScaleY(0);
  TweenSpec pop;
  pop.to = {{TweenProperty::ScaleX, 1}, {TweenProperty::ScaleY, 1}};
  pop.durationMs = kPopMs;
  pop.onComplete = [this] { OncompleteFunction1(); };
  // Finished handles are cleared out at each landing, so the list does not grow with every item
  // picked up.
  std::erase_if(pops_, [](const TweenHandle& h) { return !h.active(); });
  pops_.push_back(game_.context()->tween(*s, pop));
  rec.setSlot(p, flight.item);
  s->strName = "i" + std::to_string(flight.item);
  if (flight.stackable) {
    // For a stackable item the slot may already have been taken; the steps above then merely set
    // the same item again, and the count is what changes.
    if (double* size = d.numberField(flight.sizeName)) {
      *size += 1;
      game_.saveNumber(flight.sizeName);
      s->setCountText(numberText(*size));
    }
  }
  game_.saveFlag(flight.flagName);
  rec.writeOut();
  rec.markSaved();
}

// Gaps are closed before input returns, so the next press meets a packed strip.
void SlotInventory::OncompleteFunction1() {
  rearrange();
  game_.data().enabletrue();
}

// Takes the item out of the strip: its slot is freed and later items move up. An item that is not
// placed is ignored.
void SlotInventory::visiblefalse(int n) {
  int i = slotOfItem(n);
  if (!i) return;
  slot(i)->setVisible(false);
  placed_[static_cast<size_t>(i)] = false;
  rearrange();
}

void SlotInventory::visibletrue(int n) {
  // Only a placed slot: a free slot still showing an old frame holds no item.
  int i = slotOfItem(n);
  if (!i) return;
  slot(i)->setVisible(true);
  placed_[static_cast<size_t>(i)] = true;
  rearrange();
}

// One pass moves each item after a gap one slot forward, and the gap travels with it: with 1, 3
// and 4 taken, 3 goes to 2 and 4 goes to 3. Two free slots in a row end the pass, so a wider gap
// is not closed; call this after each removal.
void SlotInventory::rearrange() {
  for (int i = 1; i < kSlotCount; ++i) {
    if (placed(i)) continue;
    if (!placed(i + 1)) break;
    ContainerMc* here = slot(i);
    ContainerMc* next = slot(i + 1);
    if (!here || !next) break;
    here->strName = next->strName;
    here->gotoAndStop(next->currentFrame());
    here->setCountText(next->countText());
    here->setScaleX(1);
    here->setScaleY(1);
    next->setCountText("");
    // A placed item can be hidden, as during a drag, and must stay hidden in its new slot. lastobj
    // holds a slot name, so it has to follow the move.
    bool wasHidden = !next->visible();
    next->setVisible(false);
    if (wasHidden) {
      here->setVisible(false);
      if (game_.lastobj == next->name()) game_.lastobj = here->name();
    } else {
      here->setVisible(true);
    }
    placed_[static_cast<size_t>(i + 1)] = false;
    placed_[static_cast<size_t>(i)] = true;
    // The dragged item may have moved too; without this the release would bring back the wrong
    // slot.
    if (globalMc.get() == next) globalMc = dragMc = WeakRef<ContainerMc>(here);
  }
  // Also after a gap at slot 49: the record must never keep a used item.
  restore();
}

// Rewrites every slot key from the placed marks and frames. A hidden but placed item is kept. This
// changes the record in memory and does not call writeOut().
void SlotInventory::restore() {
  SaveRecord& rec = game_.sharedobj;
  for (int i = 1; i <= kSlotCount; ++i) {
    ContainerMc* s = slot(i);
    if (s && placed(i)) {
      rec.setSlot(i, s->currentFrame());
    } else {
      rec.setSlotFree(i);
    }
  }
}

int SlotInventory::numofvisibleobjfun() {
  int count = 0;
  for (int i = 1; i <= kSlotCount; ++i) {
    // There is no slot 50: past the last slot nothing is placed.
    if (placed(i) || placed(i + 1)) {
      ++count;
    } else {
      break;
    }
  }
  numofobjcount = count;
  return count;
}

void SlotInventory::callinventory(double offset) {
  DisplayObject* box = container();
  if (!box) return;
  TweenSpec spec;
  spec.to = {{TweenProperty::X, offset}};
  spec.durationMs = kScrollMs;
  spec.easing = Easing::ExpoOut;
  // A settling strip would move the box each frame and work against this tween.
  stopSettling();
  scroll_ = game_.context()->tween(*box, spec);
}

void SlotInventory::hitinventoryupdatefun() {
  DisplayObject* box = container();
  numofvisibleobjfun();
  tempinvheight = -(numofobjcount * kSlotPitch - kSnapLimit);
  // Removing items shortens the strip; a box scrolled further left than the new end is pulled back
  // to it.
  if (box && numofobjcount >= kSlotsInView && box->x() < tempinvheight) box->setX(tempinvheight);
}

// --- scrolling and tooltips -----------------------------------------------------------------

void SlotInventory::mcLeftRightDownfun(Event& e) {
  if (e.currentTarget && e.currentTarget->name() == "mcUpLeft") {
    mcUpLeftvar = true;
  } else {
    mcDownRightvar = true;
  }
  numofvisibleobjfun();
  // Starting from 590 instead of 580 puts this limit ten pixels short of the snap position, which
  // the release then reaches by settling.
  tempinvheight = -(numofobjcount * kSlotPitch - kHeldLimit);
  scroll_.cancel();  // the finger takes over from a pick-up's scroll
  settleDir_ = 0;
  // Remembered so that the release can count slots from where the press began.
  if (DisplayObject* box = container()) pressFrom_ = box->x();
  if (Stage* st = game_.stage()) st->bind(EventType::EnterFrame, this, &SlotInventory::myUpdateFunction);
}

void SlotInventory::myUpdateFunction() {
  DisplayObject* box = container();
  if (!box) return;
  // Settling comes first and leaves the held-button steps below untouched in that frame.
  if (settleDir_ != 0) return settleStep(*box);
  if (mcUpLeftvar && numofobjcount > kSlotsInView && box->x() > tempinvheight) box->setX(box->x() - kScrollStep);
  // The test precedes the step, so the strip can end up slightly past its start; slotStop() brings
  // it back to 0 on release.
  if (mcDownRightvar && box->x() <= 2) box->setX(box->x() + kScrollStep);
}

double SlotInventory::scrollLimit() {
  numofvisibleobjfun();
  return numofobjcount > kSlotsInView ? -(numofobjcount * kSlotPitch - kSnapLimit) : 0;
}

void SlotInventory::wheelFun(Event& e) {
  DisplayObject* box = container();
  if (!box || e.wheel == 0) return;
  // The position is rounded to whole slots before the wheel is added, so a strip at slot 2 with a
  // wheel of 1 goes to slot 3, without a tween.
  double to = slotStop(std::round(-box->x() / kSlotPitch) + e.wheel);
  scroll_.cancel();
  stopSettling();
  box->setX(to);
}

void SlotInventory::mcLeftRightUpfun() {
  bool later = mcUpLeftvar, earlier = mcDownRightvar;
  // Cleared before anything below calls stopSettling(), which keeps the frame handler for as long
  // as a button counts as held.
  mcUpLeftvar = mcDownRightvar = false;
  if (!later && !earlier) return;  // a release elsewhere leaves a settling strip alone
  DisplayObject* box = container();
  if (!box) return stopSettling();
  // Positions in slots from the start; a few pixels off a slot count as on it.
  constexpr double kNear = 0.05;
  double from = -pressFrom_ / kSlotPitch, now = -box->x() / kSlotPitch;
  // A short tap still moves one whole slot: from 2 and now 2 gives 3. A longer hold goes on to the
  // next stop in its direction: from 2 and now 3.4 gives 4. For the other button, from 2 and now
  // 1.6 gives 1.
  double slots = later ? std::max(std::floor(from + kNear) + 1, std::ceil(now - kNear))
                       : std::min(std::ceil(from - kNear) - 1, std::floor(now + kNear));
  double to = slotStop(slots);
  settleTo_ = to;
  settleDir_ = to < box->x() ? -1 : 1;
  if (to == box->x()) stopSettling();
}

double SlotInventory::slotStop(double slots) {
  double limit = scrollLimit();
  // Requests before the start become 0. When everything fits in view the limit is 0, and so is the
  // result, whatever was asked for.
  double to = -kSlotPitch * std::max(0.0, slots);
  // The last stop is where a pick-up leaves the strip, a pixel past a whole slot.
  return to < limit + kSlotPitch / 16 ? limit : to;
}

void SlotInventory::settleStep(DisplayObject& box) {
  double to = std::max(settleTo_, scrollLimit());  // items may have left meanwhile
  // The step is capped in both directions, and the last one is just the distance left, so the
  // strip does not swing past its stop.
  double step = std::clamp(to - box.x(), -kScrollStep, kScrollStep);
  box.setX(box.x() + step);
  if (box.x() == to) stopSettling();
}

void SlotInventory::stopSettling() {
  settleDir_ = 0;
  // The frame handler also drives the held buttons, so it is unbound only when neither is down.
  if (mcUpLeftvar || mcDownRightvar) return;
  if (Stage* st = game_.stage()) st->unbind(EventType::EnterFrame, this, &SlotInventory::myUpdateFunction);
}

void SlotInventory::mouseOver(Event& e) {
  auto* s = dynamic_cast<ContainerMc*>(e.currentTarget);
  if (!s) return;
  TweenSpec grow;
  grow.to = {{TweenProperty::ScaleX, kHoverScale}, {TweenProperty::ScaleY, kHoverScale}};
  grow.durationMs = kHoverMs;
  game_.context()->tween(*s, grow);
  int n = s->currentFrame();
  // The frame is the index into the tooltips, which may be shorter than the frame range. During a
  // drag no other slot's tooltip replaces the dragged item's.
  if (!clicked && n >= 0 && static_cast<size_t>(n) < strInventoryObject.size()) {
    game_.showTooltip(strInventoryObject[static_cast<size_t>(n)], s);
  }
}

void SlotInventory::mouseOut(Event& e) {
  auto* s = dynamic_cast<ContainerMc*>(e.currentTarget);
  if (!s) return;
  TweenSpec shrink;
  shrink.to = {{TweenProperty::ScaleX, 1}, {TweenProperty::ScaleY, 1}};
  shrink.durationMs = kHoverMs;
  game_.context()->tween(*s, shrink);
  // The tooltip shown by the press stays through the drag; upFun() or upFun1() hides it.
  if (!clicked) game_.hideTooltip();
}

}  // namespace eq::saving
