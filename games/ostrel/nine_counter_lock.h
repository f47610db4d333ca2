#pragma once
// `NineCounterLock`: buttons `b1`..`b9` with counters `nbvar1`..`nbvar9` (1 on entry).
// A click plays the button's press animation and counts it; the lock opens when the
// counters read 5 4 6 1 1 1 1 1 1 and `clueseen9` is set (`puzzle1Hitted`, play from
// frame 2). Counters have no upper bound, so one click too many spoils the combination
// until the view is entered again. `paper3` leaves the strip on the next entry after
// the lock is solved; the last frame (9) sets `clueseen8`. Until `clueseen9` is set its
// buttons are dimmed and its padlock `gateSign` shows.
#include <array>

#include "classic/patterns/puzzle_clip.h"
#include "platform/display/event.h"

namespace eq::ostrel {

class NineCounterLock final : public classic::patterns::PuzzleClip {
 public:
  static constexpr int kInputOff = 2;
  static constexpr int kInputOn = 8;
  static constexpr int kLast = 9;
  static constexpr std::array<int, 9> kSolution = {5, 4, 6, 1, 1, 1, 1, 1, 1};

  explicit NineCounterLock(const ClipInit& init);

  // nbvar1..nbvar9.
  int nbvar(int k) const { return nbvar_.at(k - 1); }
  void onButtonClick(Event& e);

 protected:
  void restore() override;
  std::vector<DisplayObject*> controls() override;  // b1..b9

 private:
  void checkLock();
  std::array<int, 9> nbvar_{};
};

}  // namespace eq::ostrel
