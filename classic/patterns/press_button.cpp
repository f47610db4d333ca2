/*
 * Frame scripts added in the constructors give both button clips all their behaviour.
 */
#include "classic/patterns/press_button.h"

namespace eq::classic::patterns {

PressButton::PressButton(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] { stop(); });
  // On a one-frame clip this would script frame 1 a second time.
  if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { gotoAndStop(1); });
}

LatchButton::LatchButton(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] { stop(); });
  if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { stop(); });
}

}  // namespace eq::classic::patterns
