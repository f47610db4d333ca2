#pragma once
// The wait clip `waitMc`: 50 frames. Frame 1 idle; played from frame 2 it shows the
// wait animation, asks the launcher to show a pending interstitial at frame 42, pauses
// the app at frame 49 and is idle again at frame 50.
#include "platform/display/clip.h"

namespace eq::launcher {

class WaitMc final : public Clip {
 public:
  static constexpr int kInterstitialFrame = 42;
  static constexpr int kPauseFrame = 49;
  static constexpr int kLastFrame = 50;

  explicit WaitMc(const ClipInit& init);
  bool idle() const { return currentFrame() == 1; }
};

}  // namespace eq::launcher
