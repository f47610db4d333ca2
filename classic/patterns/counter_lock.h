#pragma once
// `CounterLock`: buttons `b1`..`bN` (or another prefix), each with a counter that starts
// at the row's `start` on entry. A press (or a click) on a button plays its press
// animation from frame 2 and counts it; after every count the lock checks: every counter
// on its target and the clue flag (if any) set -> solved flag, buttons disarmed, the
// document out of the strip (when the row says so), play from frame 2. Counters have no
// upper bound, so one count too many spoils the combination until the view is entered
// again. A solved lock goes to its last frame on entry, taking its document out first
// when the row says "entry" or "solveAndEntry". With "counts", text fields named by that
// prefix show each button's presses, so the player sees where the count stands. With
// "display", a text field shows the buttons pressed, by number, as a keypad does; a code
// of full length that does not open the lock is refused (and, with "wrongText", says so).

#include <memory>
#include <vector>

#include "classic/patterns/pattern_config.h"
#include "classic/patterns/puzzle_clip.h"
#include "platform/display/event.h"
#include "platform/display/leaves.h"

namespace eq::classic::patterns {

class CounterLock final : public PuzzleClip {
 public:
  CounterLock(const ClipInit& init, std::shared_ptr<const CounterLockConfig> config);

  const CounterLockConfig& config() const { return *config_; }
  // The counter of button k (from 1).
  int count(int k) const { return counts_.at(static_cast<size_t>(k - 1)); }
  void onButton(Event& e);

 protected:
  void restore() override;
  std::vector<DisplayObject*> controls() override;

 private:
  EventType buttonEvent() const;
  Clip* buttonIfThere(size_t index) const;
  void checkLock();
  bool countsRight() const;
  TextField* display() const;
  void clearDocument();
  void showCount(size_t index);
  void showTyped();

  std::string typed_;  // the numbers of the buttons pressed, for the display
  int presses_ = 0;    // how many of them (a button past 9 takes two digits)
  bool wrong_ = false;  // a full-length code went wrong on this visit

  std::shared_ptr<const CounterLockConfig> config_;
  std::vector<int> counts_;
};

}  // namespace eq::classic::patterns
