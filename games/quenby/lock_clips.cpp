/*
 * Runs two kinds of lock from rows of the clip table, with progress kept in saved flags. Arrival
 * on frame 1 finds the row, resets the buttons and then picks one state: solved jumps to the
 * plan's last frame, no clue leaves the lock asleep, otherwise the buttons are bound to
 * `clickFun7`. DigitLock hands each click to the game clip together with its answers, while
 * SequenceLock judges the presses itself. Later frames only follow the row's plan, so the frame 1
 * setup must have found a row first.
 */
#include "games/quenby/lock_clips.h"

#include "platform/base/log.h"
#include "platform/movie/movie_context.h"
#include "saving/slot_inventory.h"

namespace eq::quenby {

namespace {

// Gives null both for a missing child and for a child that is not a clip; the kind check is what
// makes the static_cast valid.
Clip* button(Clip& lock, int i) {
  DisplayObject* o = lock.childByName("b" + std::to_string(i));
  return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

// Every button starts on its first frame whenever the lock is shown.
void resetButtons(Clip& lock, int buttons) {
  for (int i = 1; i <= buttons; ++i) {
    if (Clip* b = button(lock, i)) b->gotoAndStop(1);
  }
}

// A lock that is not live looks it: its `sleep` cover shows while the buttons do nothing.
void showAsleep(Clip& lock, bool asleep) {
  if (DisplayObject* cover = lock.childByName("sleep")) cover->setVisible(asleep);
}

}  // namespace

void bindLockButtons(Clip& lock, int buttons, std::function<void(Event&)> handler) {
  for (int i = 1; i <= buttons; ++i) {
    Clip* b = button(lock, i);
    if (!b) {
      logError("content: lock '", pathOf(lock), "' has no button 'b", i, "'");
      continue;
    }
    b->setHandCursor(true);
    // The key is built from the lock and a name, so unbindLockButtons can rebuild it and needs no
    // copy of the handler.
    b->bindKeyed(EventType::Click, HandlerKey::named(&lock, "clickFun7"), &lock, handler);
  }
}

void unbindLockButtons(Clip& lock, int buttons) {
  for (int i = 1; i <= buttons; ++i) {
    if (Clip* b = button(lock, i)) {
      b->unbindKey(EventType::Click, HandlerKey::named(&lock, "clickFun7"));
      b->setHandCursor(false);
    }
  }
}

// --- DigitLock ------------------------------------------------------------------------------

void DigitLock::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().digitLocks, name());
    if (!row_) return noRow("digitLocks");
    resetButtons(*this, row_->buttons);
    // The leading 0 lines the entries up with the button numbers: an answer of {3, 1} becomes {0,
    // 3, 1}, so b1 belongs to entry 1.
    answers_.assign(1, 0);
    answers_.insert(answers_.end(), row_->answer.begin(), row_->answer.end());
    // The clue is read once here and clicks use this copy, so a clue gained later has no effect
    // until frame 1 is reached again.
    clues_ = {false, flag(row_->clue)};
    bool solved = flag(row_->flag);
    showAsleep(*this, !solved && !clues_[1]);
    if (solved) {
      // Solved, but its item may still be in the strip (the window closed within the
      // lock's wait): it goes now.
      if (row_->takesItem) {
        if (saving::GameMc* g = game()) g->inventory().visiblefalse(row_->takesItem);
      }
      gotoAndStop(row_->plan.last);
      return;
    }
    if (!clues_[1]) return;
    bindLockButtons(*this, row_->buttons, [this](Event& e) { clickFun7(e); });
    return;
  }
  if (!row_) return;
  // The item goes as input is switched off, at the start of the opening animation; the solved
  // branch of frame 1 covers a lock that was closed before this frame.
  if (frame == row_->plan.inputOff && row_->takesItem) {
    if (saving::GameMc* g = game()) g->inventory().visiblefalse(row_->takesItem);
  }
  applyPlan(row_->plan, frame);
}

void DigitLock::clickFun7(Event& e) {
  saving::GameMc* g = game();
  auto* b = dynamic_cast<Clip*>(e.currentTarget);
  if (!g || !b || !row_) return;
  g->playsound("change");
  // The digits wrap round from the last frame to the first.
  b->gotoAndStop(b->currentFrame() >= b->totalFrames() ? 1 : b->currentFrame() + 1);
  g->NumclickFun(answers_, clues_, row_->buttons, *this, row_->flag, "a1");
}

// --- SequenceLock ---------------------------------------------------------------------------

void SequenceLock::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().sequenceLocks, name());
    if (!row_) return noRow("sequenceLocks");
    // Forgetting the presses is what frees a jammed lock, since jammed() is worked out from them
    // alone.
    presses_.clear();
    resetButtons(*this, row_->buttons);
    // The resting position, taken before any press can shake the lock; refuse() returns to it.
    homeX_ = x();
    if (DisplayObject* jam = childByName("jam")) jam->setVisible(false);
    bool solved = flag(row_->flag);
    showAsleep(*this, !solved && !flag(row_->clue));
    if (solved) {
      gotoAndStop(row_->plan.last);
      return;
    }
    if (!flag(row_->clue)) return;
    bindLockButtons(*this, row_->buttons, [this](Event& e) { clickFun7(e); });
    return;
  }
  if (row_) applyPlan(row_->plan, frame);
}

void SequenceLock::clickFun7(Event& e) {
  saving::GameMc* g = game();
  auto* b = dynamic_cast<Clip*>(e.currentTarget);
  if (!g || !b || !row_) return;
  g->playsound("change");
  b->nextFrame();
  presses_.push_back(saving::familyNumber(b->name(), "b", row_->buttons));
  size_t matched = 0;
  // Counts the positions that agree. For the answer {2, 4, 1}, presses 2, 4 give 2 and the lock
  // waits; presses 2, 3, 1 also give 2, but the second press is wrong, so it is refused. A fourth
  // press lies past the answer and cannot repair it.
  for (size_t k = 0; k < presses_.size() && k < row_->answer.size(); ++k) {
    if (presses_[k] == row_->answer[k]) ++matched;
  }
  if (matched < row_->answer.size()) {
    if (jammed()) refuse(*g);
    return;
  }
  // Saved before the animation starts, so a lock closed halfway through is shown solved next time.
  saveFlag(row_->flag);
  // Solved: a further press must replay nothing.
  unbindButtons();
  if (g->context()->hasSound("unlock")) g->playsound("unlock");
  gotoAndPlay(2);
}

// A short but correct run is not jammed: only positions already pressed are compared, and with no
// presses the result is false.
bool SequenceLock::jammed() const {
  if (!row_) return false;
  for (size_t k = 0; k < presses_.size() && k < row_->answer.size(); ++k) {
    if (presses_[k] != row_->answer[k]) return true;
  }
  return false;
}

void SequenceLock::refuse(saving::GameMc& g) {
  constexpr double kShakeX = 8, kShakeMs = 60;
  if (DisplayObject* jam = childByName("jam")) jam->setVisible(true);
  // Falls back to the second sound when the first is absent, and stays silent when neither exists.
  const char* sound = g.context()->hasSound("jam") ? "jam" : "dropfail";
  if (g.context()->hasSound(sound)) g.playsound(sound);
  // An earlier shake may still be running. It is cancelled and the lock put back at homeX_, so
  // quick presses neither compete for x nor add up to a drift.
  for (TweenHandle& t : shake_) t.cancel();
  shake_.clear();
  setX(homeX_);
  saving::shakeSideways(*this, homeX_, kShakeX, kShakeMs, shake_);
}

// Without a row the count is 0 and the loop does nothing.
void SequenceLock::unbindButtons() { unbindLockButtons(*this, row_ ? row_->buttons : 0); }

}  // namespace eq::quenby
