#pragma once
// `TouchEffect`: the press feedback `effect_mc`. Stands on frame 1, plays from frame 2
// when the main clip sends it there, stops on its last frame, and takes no input.
#include "platform/display/clip.h"

namespace eq::classic {

class TouchEffect final : public Clip {
 public:
  explicit TouchEffect(const ClipInit& init);
};

}  // namespace eq::classic
