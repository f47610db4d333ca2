// Dragging an item out of the strip and resolving the drop against the ordered drop rules.
#include "platform/base/log.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_context.h"
#include "saving/engine_clips.h"
#include "saving/game_mc.h"
#include "saving/slot_inventory.h"

namespace eq::saving {

namespace {
constexpr double kShakeMs = 60, kShakeX = 7, kRefusedGlowMs = 450;

Clip* clipChild(Clip& parent, const std::string& name) {
  DisplayObject* o = parent.childByName(name);
  return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

// Replaces the first "{count}", which is 7 characters long: "part{count}" with a count of 3
// becomes "part3". Text without the mark comes back unchanged.
std::string withCount(const std::string& text, double count) {
  std::string out = text;
  size_t at = out.find("{count}");
  if (at != std::string::npos) out.replace(at, 7, std::to_string(static_cast<long long>(count)));
  return out;
}
}  // namespace

void SlotInventory::downFun(Event& e) {
  auto* s = dynamic_cast<ContainerMc*>(e.currentTarget);
  // A free slot may still show an old frame, so the placed mark decides whether there is an item
  // to drag; a second press during a drag is ignored.
  if (!s || clicked || !placed(numberAfterI(s->name()))) return;
  int frame = s->currentFrame();
  if (frame >= 0 && static_cast<size_t>(frame) < strInventoryObject.size()) {
    game_.showTooltip(strInventoryObject[static_cast<size_t>(frame)], s);
  }
  // A window item opens its window; that press starts no drag, half begun or otherwise.
  if (game_.content().windowOfItem(s->itemNumber()) && game_.lastobj.empty()) {
    game_.openInnerWindow(*s);
    return;
  }
  std::unique_ptr<Clip> made = makeCopy(frame, e.stagePoint);
  if (!made) {
    logError("content: the movie has no clip symbol 'tweenMc'; items cannot be dragged");
    return;
  }
  globalMc = dragMc = WeakRef<ContainerMc>(s);
  clicked = true;
  // Raised above its sibling slots. Slots are looked up by name, so the changed child order does
  // not disturb their numbering.
  if (DisplayObject* box = s->parent()) box->setChildIndex(s, box->numChildren() - 1);
  placenum = frame;
  Clip* copy = game_.add(std::move(made));
  globalMc2 = WeakRef<Clip>(copy);
  removearr.emplace_back(copy);
  if (Stage* st = game_.stage()) st->startDrag(copy, true);
  // A stack that keeps items stays in view.
  std::string count = s->countText();
  // A text of digits with a value above 1 keeps the slot in view: "3" does, "1" and an empty text
  // do not. Cutting to nine digits keeps std::stoll within range.
  bool keepsItems = !count.empty() && count.find_first_not_of("0123456789") == std::string::npos && std::stoll(count.substr(0, 9)) > 1;
  if (!keepsItems) s->setVisible(false);
}

void SlotInventory::removeinobj_fun() {
  game_.playsound("fix");
  for (auto& ref : removearr) {
    if (DisplayObject* c = ref.get(); c && c->parent()) discard(c->parent()->removeChild(c), game_.stage());
  }
  removearr.clear();
}

// Ends a drag in one of three ways: a drop rule takes the item, the item returns with a refusal
// because the copy touched a visible "board..." child, or it returns quietly. Releases without a
// drag also arrive here, as the handler sits on the stage, and the clicked test drops them.
void SlotInventory::upFun(Event&) {
  if (!clicked) return;
  game_.hideTooltip();
  ContainerMc* s = globalMc.get();
  clicked = false;
  if (Stage* st = game_.stage()) st->stopDrag();
  Clip* copy = globalMc2.get();
  int item = s ? s->itemNumber() : 0;
  int slotNumber = s ? numberAfterI(s->name()) : 0;
  if (s) s->setVisible(false);
  if (s && copy && resolveDrop(item, slotNumber, copy)) return;
  bool onTarget = false;
  if (copy) {
    // Must run before the copies are removed below, because the overlap is measured against the
    // copy.
    for (size_t i = 0; i < game_.numChildren(); ++i) {
      DisplayObject* o = game_.childAt(i);
      if (o != copy && o->name().rfind("board", 0) == 0 && o->visible() && o->overlaps(*copy)) onTarget = true;
    }
  }
  for (auto& ref : removearr) {
    if (DisplayObject* c = ref.get(); c && c->parent()) discard(c->parent()->removeChild(c), game_.stage());
  }
  removearr.clear();
  if (s) {
    s->setVisible(true);
    if (onTarget) refused(*s);
  }
}

void SlotInventory::refused(ContainerMc& s) {
  // Seen as well as heard: the item shakes and glows red back in its slot.
  if (game_.context()->hasSound("dropfail")) game_.playsound("dropfail");
  GlowFilter red;
  red.color = Color::rgb(0xE03020);
  red.blurX = red.blurY = 10;
  red.strength = 2;
  red.inner = true;
  s.setFilters({red});
  WeakRef<ContainerMc> ref(&s);
  game_.context()->after(s, kRefusedGlowMs, [ref] {
    if (ContainerMc* c = ref.get()) c->setFilters({});
  });
  shakeSideways(s, s.x(), kShakeX, kShakeMs, pops_);
}

// Chains three tweens through their completion calls: from a home of 130 with dx 7 the target goes
// to 137, 123 and back to 130. The chain ends early if the target is gone or has no context. The
// handles go into the caller's vector by pointer, so that vector must outlive the chain.
void shakeSideways(DisplayObject& target, double homeX, double dx, double stepMs, std::vector<TweenHandle>& tweens) {
  WeakRef<DisplayObject> ref(&target);
  std::vector<TweenHandle>* out = &tweens;
  auto step = [ref, out, stepMs](double x, std::function<void()> next) {
    DisplayObject* t = ref.get();
    if (!t || !t->context()) return;
    TweenSpec spec;
    spec.to = {{TweenProperty::X, x}};
    spec.durationMs = stepMs;
    spec.onComplete = std::move(next);
    out->push_back(t->context()->tween(*t, spec));
  };
  step(homeX + dx, [step, homeX, dx] { step(homeX - dx, [step, homeX] { step(homeX, nullptr); }); });
}

// The pointer left the stage, so the drag is called off without trying any drop rule, and the slot
// gets back the frame it had when pressed.
void SlotInventory::upFun1() {
  if (!clicked) return;
  game_.hideTooltip();
  if (Stage* st = game_.stage()) st->stopDrag();
  clicked = false;
  for (auto& ref : removearr) {
    if (DisplayObject* c = ref.get(); c && c->parent()) discard(c->parent()->removeChild(c), game_.stage());
  }
  removearr.clear();
  if (ContainerMc* s = globalMc.get()) {
    s->setVisible(true);
    s->gotoAndStop(placenum);
  }
}

bool SlotInventory::resolveDrop(int item, int slotNumber, Clip* copy) {
  const std::string here = game_.currentLabel();
  Data& d = game_.data();
  // Rules are tried in content order and the first that fits wins, so a narrower rule has to stand
  // before a broader one. A rule fits when the view, the item, all its flags, the target's state
  // and the overlap agree; a missing target is logged and the search goes on.
  for (const DropRule& rule : game_.content().dropRules) {
    if (rule.view != here || !rule.takes(item)) continue;
    bool holds = true;
    for (const auto& [flag, value] : rule.when) holds = holds && d.flag(flag) == value;
    if (!holds) continue;
    Clip* target = clipChild(game_, rule.target);
    if (!target) {
      logError("content: drop rule on \"", here, "\" names target '", rule.target, "', which GameMc does not show");
      continue;
    }
    // Without a target label the target must still be on frame 1, so a target that has already
    // moved on refuses the item.
    bool ready = rule.targetLabel.empty() ? target->currentFrame() == 1 : target->currentLabel() == rule.targetLabel;
    if (!ready || !target->overlaps(*copy)) continue;
    // The mark must be cleared before recallfun(): its rearrange() closes the gap and writes the
    // slots to the record from these marks.
    if (rule.freesSlot) placed_[static_cast<size_t>(slotNumber)] = false;
    applyRule(rule, item, *target);
    recallfun();
    return true;
  }
  return false;
}

void SlotInventory::applyRule(const DropRule& rule, int item, Clip& target) {
  Data& d = game_.data();
  // Set before the whenAll test below, so the flag of this very drop can be the one that completes
  // the set.
  game_.saveFlag(DropRule::forItem(rule.sets, item));
  if (rule.play) target.gotoAndPlay(rule.play);
  double count = 0;
  if (!rule.count.empty()) {
    // numberField() gives a pointer into the store, so the count is raised in place and then
    // saved. The new value also fills "{count}" in the name of the part to show: the second drop
    // shows the part numbered 2 if the count began at 0.
    if (double* c = d.numberField(rule.count)) {
      *c += 1;
      count = *c;
      game_.saveNumber(rule.count);
    }
  }
  if (!rule.show.empty()) {
    std::string name = withCount(DropRule::forItem(rule.show, item), count);
    if (DisplayObject* part = target.childByName(name)) {
      part->setVisible(true);
    } else {
      logError("content: target '", rule.target, "' has no child '", name, "' to show");
    }
  }
  if (rule.whenAll.count && game_.checkvariables(rule.whenAll.first, rule.whenAll.count, rule.whenAll.prefix)) {
    if (rule.thenPlay) {
      int frame = rule.thenPlay;
      if (rule.thenAfterMs > 0) {
        WeakRef<Clip> ref(&target);
        // Tied to the target: leaving the view first drops it; the target's own first
        // frame finds the set complete when the view is shown again.
        game_.context()->after(target, rule.thenAfterMs, [ref, frame] {
          if (Clip* t = ref.get()) t->gotoAndPlay(frame);
        });
      } else {
        target.gotoAndPlay(frame);
      }
    }
    if (!rule.thenSets.empty()) {
      game_.saveFlag(rule.thenSets);
      // A clue found inside an inner window wakes what it arms there (lock 7): the window
      // is shown afresh a moment later, as if closed and opened again.
      if (game_.currentLabel().rfind("iner", 0) == 0) game_.showWindowAgainSoon();
    }
  }
}

// The order matters: the copies go, then the strip closes up, and only then is the scroll position
// checked against the new number of slots in use.
void SlotInventory::recallfun() {
  removeinobj_fun();
  rearrange();
  hitinventoryupdatefun();
}

}  // namespace eq::saving
