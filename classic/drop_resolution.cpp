// Drop resolution: the Drop-target rows of the current view, in table order.
#include "classic/classic_game.h"
#include "classic/inventory_strip.h"
#include "platform/base/log.h"

namespace eq::classic {

namespace {

// Bounding boxes on the stage meet; boxes that only touch count.
bool touches(const DisplayObject& a, const DisplayObject& b) {
  Rect r = a.boundsIn(nullptr), s = b.boundsIn(nullptr);
  // Empty boxes are ruled out first, because the inclusive comparisons below could let a box
  // without size count as touching.
  if (r.empty || s.empty) return false;
  return r.x <= s.right() && s.x <= r.right() && r.y <= s.bottom() && s.y <= r.bottom();
}

bool accepts(const DropTargetRow& row, const std::string& name) {
  for (const auto& a : row.accepts) {
    if (a == name) return true;
  }
  return false;
}

void playTarget(Clip& target, const DropTargetRow& row) {
  if (row.effectFrame > 0) target.gotoAndStop(row.effectFrame);
  else target.gotoAndPlay(2);
}

Clip* partOf(Clip& target, const std::string& name) {
  DisplayObject* o = target.childByName(name);
  return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

// Applies a row that accepted the drop.
void fire(ClassicGame& game, const DropTargetRow& row, Clip& target, const std::string& name) {
  Var& v = game.var();
  switch (row.kind) {
    case DropKind::Counted: {
      ItemName n = splitItemName(name);
      v.setFlag(n.family + std::to_string(n.number) + "Hitted");
      // The counter rises with each accepted drop, and the target plays once it reaches the
      // threshold: at 3, the first two drops only move their part to frame 2.
      v.addToCounter(row.counter);
      if (Clip* part = partOf(target, name)) part->gotoAndStop(2);
      if (v.counter(row.counter) >= row.threshold) playTarget(target, row);
      break;
    }
    case DropKind::Single:
      v.setFlag(name + "Hitted");
      playTarget(target, row);
      break;
    case DropKind::Set: {
      v.setFlag(name + "Hitted");
      if (DisplayObject* part = target.childByName(name)) part->setVisible(true);
      int count = 0;
      // Counted afresh from the flags, so order is free and a repeated item adds nothing. With
      // threshold 3, parts 1 and 3 give 2, and part 2 completes the set.
      for (int k = 1; k <= row.threshold; ++k) count += v.flag(row.family + std::to_string(k) + "Hitted") ? 1 : 0;
      if (count >= row.threshold) playTarget(target, row);
      break;
    }
  }
}

}  // namespace

// Follows each hotspot under the item to the view it opens, then looks there for a drop row naming
// the item. The first match shows the words and ends the search.
void ClassicGame::hintCloserLook(const DisplayObject& item) {
  const std::string here = currentView();
  const ViewRow* row = content_->view(here);
  if (!row || row->kind != ViewKind::Main || content_->variant.closerLook.empty()) return;
  for (int number : row->hotspots) {
    const DisplayObject* spot = part("hit" + std::to_string(number));
    if (!spot || !touches(item, *spot)) continue;
    std::string to;
    if (content_->variant.hotspotRouting == HotspotRouting::PerView) {
      for (const HotspotRow& h : content_->hotspots) {
        if (h.view == here && h.hotspot == number) to = h.to;
      }
    } else if (number >= 0 && number < static_cast<int>(zoomArray.size())) {
      // Here the hotspot number is an index: if zoomArray[2] is 7, "hit2" leads to "p7".
      to = "p" + std::to_string(zoomArray[static_cast<size_t>(number)]);
    }
    for (const DropTargetRow& drop : content_->dropTargets) {
      if (drop.view == to && accepts(drop, item.name())) {
        showLook(content_->variant.closerLook);
        return;
      }
    }
  }
}

// The first row that passes every test takes the drop and later rows are not tried. False means no
// target took the item and no flag or counter was changed.
bool resolveDrop(ClassicGame& game, DisplayObject& item) {
  const std::string here = game.currentView();
  const std::string& name = item.name();
  for (const DropTargetRow& row : game.content().dropTargets) {
    if (row.view != here || !accepts(row, name)) continue;
    if (row.kind == DropKind::Set) {
      // The family word followed by a number, nothing else.
      std::string rest = name.substr(std::min(name.size(), row.family.size()));
      if (name.rfind(row.family, 0) != 0 || rest.empty() ||
          rest.find_first_not_of("0123456789") != std::string::npos)
        continue;
    }
    // A direct child wins; only when there is none is the target name tried as a path.
    DisplayObject* o = game.childByName(row.target);
    if (!o) o = findByPath(game, row.target);
    if (!o || o->kind() != ObjectKind::Clip) {
      logError("content: view \"", here, "\" has no target clip '", row.target, "'");
      continue;
    }
    Clip& target = *static_cast<Clip*>(o);
    // A target that has left frame 1 takes no more drops unless its row sets anyFrame. Counted
    // targets stay open this way until their threshold starts them playing.
    if (!row.anyFrame && target.currentFrame() != 1) continue;
    if (!touches(item, target)) continue;
    fire(game, row, target, name);
    return true;
  }
  return false;
}

}  // namespace eq::classic
