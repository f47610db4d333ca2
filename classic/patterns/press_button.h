#pragma once
// `PressButton`: a button clip with a press animation. It rests on frame 1; played
// from frame 2 it runs to its last frame and comes back to rest on frame 1, so the
// animation runs once per press instead of looping.
#include "platform/display/clip.h"

namespace eq::classic::patterns {

class PressButton final : public Clip {
 public:
  explicit PressButton(const ClipInit& init);
};

// `LatchButton`: rests on frame 1; played from frame 2 it runs to its last frame and
// stays there, so a pressed button shows that it was pressed.
class LatchButton final : public Clip {
 public:
  explicit LatchButton(const ClipInit& init);
};

}  // namespace eq::classic::patterns
