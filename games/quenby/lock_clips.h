#pragma once
// Quenby's locks: `DigitLock` (buttons "b1".."bn" whose frames are their values, open when
// every button shows its answer) and `SequenceLock` (buttons pressed in a fixed order).
// A lock takes its clue when shown: a clue seen while it is shown counts only once it
// is shown again. Once solved, its buttons stop listening.
#include <functional>
#include <vector>

#include "games/quenby/quenby_clip.h"
#include "platform/tween/tween_engine.h"

namespace eq::quenby {

class DigitLock final : public QuenbyClip {
 public:
  using QuenbyClip::QuenbyClip;
  void clickFun7(Event& e);

 protected:
  void arrived(int frame) override;

 private:
  const LockRow* row_ = nullptr;
  std::vector<int> answers_;   // [0] a placeholder
  std::vector<bool> clues_;    // [0] a placeholder
};

// A wrong press among the first ones jams it until it is shown again; a jammed lock says
// so at that press and at every later one: its optional child `jam` shows, it shakes and
// plays "jam" (or "dropfail"), so lit buttons never pass for a lock about to open.
class SequenceLock final : public QuenbyClip {
 public:
  using QuenbyClip::QuenbyClip;
  void clickFun7(Event& e);
  bool jammed() const;

 protected:
  void arrived(int frame) override;

 private:
  void unbindButtons();
  void refuse(saving::GameMc& g);
  const LockRow* row_ = nullptr;
  std::vector<int> presses_;
  double homeX_ = 0;
  std::vector<TweenHandle> shake_;
};

// Binds (or unbinds) the lock's buttons b1..bn to a handler known as `clickFun7`.
void bindLockButtons(Clip& lock, int buttons, std::function<void(Event&)> handler);
void unbindLockButtons(Clip& lock, int buttons);

}  // namespace eq::quenby
