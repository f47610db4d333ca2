#pragma once
// Quenby's pause panel `GamePausePanel` (frame 1 closed, 2 the panel, 3.. the walkthrough
// pages "walk1", "walk2", ...) and its two decorations: `Snowflake` and `InertOverlay`,
// through which taps pass to what lies below.
#include "platform/display/clip.h"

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

}  // namespace eq::quenby
