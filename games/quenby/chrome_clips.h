#pragma once
// Quenby's pause panel `GamePausePanel` (frame 1 closed, 2 the panel, 3.. the walkthrough
// pages "walk1", "walk2", ...), its two decorations: `Snowflake` and `InertOverlay`,
// through which taps pass to what lies below, and `LookSpot`, a thing that answers a tap
// with a short line.
#include "platform/display/clip.h"
#include "platform/time/timer_queue.h"

namespace eq::quenby {

class GamePausePanel final : public Clip {
 public:
  explicit GamePausePanel(const ClipInit& init);
  void resetpause();  // `MC`: closes the panel and resumes the game
  void walkFun();     // `walkbtn`: the first walkthrough page
  void nextFun();     // `nextbtn`
  void prevFun();     // `prevbtn`

 private:
  void arm();
};

class Snowflake final : public Clip {
 public:
  explicit Snowflake(const ClipInit& init);
};

class InertOverlay final : public Clip {
 public:
  explicit InertOverlay(const ClipInit& init);
};

// Something drawn as if it opened (a drawer, a locked gift) that holds nothing now: a tap
// shows its child `say`, a short line on a card, for a few seconds, so the player learns
// at once that there is nothing to find there.
class LookSpot final : public Clip {
 public:
  static constexpr double kShowMs = 3000;
  explicit LookSpot(const ClipInit& init);
  void lookFun();

 private:
  TimerHandle hide_;
};

}  // namespace eq::quenby
