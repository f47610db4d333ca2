/*
 * Plays the result of a drop and restores it from saved flags or counters. On frame 1 each target
 * finds its row and, if its work is already done, jumps to a later label; otherwise it waits
 * there. Later frames apply the plan, and some targets also settle a shared item, save further
 * flags or start the end of the game. Every later step depends on the row found on frame 1.
 */
#include "games/quenby/target_clips.h"

#include "platform/base/log.h"
#include "platform/movie/movie_context.h"
#include "saving/slot_inventory.h"

namespace eq::quenby {

namespace {

// The item that waited in its hidden slot during the animation leaves the strip or
// shows again.
void settleSharedItem(saving::SceneClip& clip, saving::GameMc* g, const SharedItem& shared) {
  if (!g || !shared.item) return;
  // The item leaves only when every listed flag is set: with two flags and one set, it shows
  // again. An empty list leaves the value true, so the item goes.
  bool leaves = true;
  for (const std::string& f : shared.leavesWhen) leaves = leaves && g->data().flag(f);
  if (leaves) {
    g->inventory().visiblefalse(shared.item);
  } else {
    g->inventory().visibletrue(shared.item);
  }
}

}  // namespace

// Restoring runs in steps: the first flag leads from frame 1 to "s1", and arrival there checks the
// second flag and may go on to "end". With only the first flag set, the clip rests at "s1" for the
// second drop.
void TwoStageTarget::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().twoStageTargets, name());
    if (!row_) return noRow("twoStageTargets");
    if (flag(row_->firstFlag)) goLabel("s1");
    return;
  }
  if (!row_) return;
  if (frame == 2) inputOff();
  if (frame == row_->firstInputOn) inputOn();
  if (frame == frameOr("s1", 0)) {
    stop();
    if (flag(row_->secondFlag)) goLabel("end");
    return;
  }
  // The strip is settled before applyPlan gives input back, so the player cannot act on an item
  // whose fate is still open.
  if (frame == row_->plan.inputOn) settleSharedItem(*this, game(), row_->shared);
  applyPlan(row_->plan, frame);
}

void SharedItemTarget::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().sharedItemTargets, name());
    if (!row_) return noRow("sharedItemTargets");
    if (flag(row_->doneFlag)) goLabel("end");
    return;
  }
  if (!row_) return;
  if (frame == row_->plan.inputOn) settleSharedItem(*this, game(), row_->shared);
  applyPlan(row_->plan, frame);
  // Saved on arrival at the last frame, not at the drop, so these flags mark a finished animation.
  if (frame == row_->plan.last && !row_->endSets.empty()) saveFlag(row_->endSets);
}

void SingleTarget::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().singleTargets, name());
    if (!row_) return noRow("singleTargets");
    if (flag(row_->useFlag)) goLabel("end");
    return;
  }
  if (!row_) return;
  // Checked at each frame after the first, so the child is hidden on whichever of them holds it.
  if (!row_->codeChild.empty() && flag(row_->codeUsedWhen)) {
    if (DisplayObject* code = findByPath(*this, row_->codeChild)) code->setVisible(false);
  }
  applyPlan(row_->plan, frame);
  if (frame == row_->plan.last && !row_->endSets.empty()) saveFlag(row_->endSets);
}

void CountTarget::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().countTargets, name());
    if (!row_) return noRow("countTargets");
    saving::Data* d = data();
    // Missing data or a missing counter counts as nothing placed.
    const double* count = d ? d->numberField(row_->counter) : nullptr;
    double placed = count ? *count : 0;
    for (int a = 1; a <= row_->parts; ++a) {
      // With 4 parts and a count of 2, b1 and b2 show while b3 and b4 are hidden. A count above
      // the number of parts shows them all and still goes to "end".
      if (DisplayObject* b = childByName("b" + std::to_string(a))) b->setVisible(a <= placed);
    }
    if (placed >= row_->parts) goLabel("end");
    return;
  }
  if (row_) applyPlan(row_->plan, frame);
}

void SetTarget::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().setTargets, name());
    if (!row_) return noRow("setTargets");
    bool all = true;
    for (int n : row_->items) {
      // Here the part's number is the item's number: items {3, 5} with only h3 set show b3, hide
      // b5 and leave the set open.
      bool used = flag("h" + std::to_string(n));
      all = all && used;
      if (DisplayObject* b = childByName("b" + std::to_string(n))) b->setVisible(used);
    }
    // A set of one frame (board12) has no animation and no "end" to go to.
    if (all && hasLabel("end")) goLabel("end");
    return;
  }
  if (!row_) return;
  applyPlan(row_->plan, frame);
  if (frame == row_->plan.last && !row_->endSets.empty()) saveFlag(row_->endSets);
}

void EndTarget::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().endTargets, name());
    if (!row_) return noRow("endTargets");
    if (flag(row_->useFlag)) goLabel("end");
    return;
  }
  if (!row_) return;
  applyPlan(row_->plan, frame);
  if (frame != row_->plan.last) return;
  saving::GameMc* g = game();
  if (!g) return;
  // The delay may outlast the game clip, so the callback holds a weak reference and does nothing
  // once the clip is gone.
  WeakRef<saving::GameMc> ref(g);
  // Tied to the game clip: once the last target is done, the end comes whatever is tapped.
  g->context()->after(*g, row_->endDelayMs, [ref] {
    if (saving::GameMc* game = ref.get()) game->endGame();
  });
}

}  // namespace eq::quenby
