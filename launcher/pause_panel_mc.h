#pragma once
// The pause panel `pauseMclip`. Frame 1: running, nothing shown. Frame 2: paused, a
// dimmed backdrop and the resume button `back_btn`.
#include "platform/display/clip.h"

namespace eq::launcher {

class PausePanelMc final : public Clip {
 public:
  explicit PausePanelMc(const ClipInit& init);

  // A click on `back_btn`: back to frame 1 (running).
  void clk_fun(Event& event);
  // Does what clk_fun does, if paused (the Escape key). Returns whether it was paused.
  bool resume();
  bool paused() const { return currentFrame() == 2; }
};

}  // namespace eq::launcher
