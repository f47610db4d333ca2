#include "classic/touch_effect.h"

namespace eq::classic {

TouchEffect::TouchEffect(const ClipInit& init) : Clip(init) {
  // It appears under the finger: presses and releases must reach what lies below.
  setHitTestable(false);
  setPointerEnabled(false);
  setChildrenPointerEnabled(false);
  addFrameScript(1, [this] { stop(); });
  if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { stop(); });
}

}  // namespace eq::classic
