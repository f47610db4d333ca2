#pragma once
// Ostrel's clue clips. `Clue3Animation` loops by itself and sets `clueseen3` each time
// it shows frame 31 (where its art shows 2 3 4 5). `Clue5Picture` stops on frame 1 and
// sets `clueseen5` as soon as it is shown.
#include "platform/display/clip.h"

namespace eq::ostrel {

class Clue3Animation final : public Clip {
 public:
  static constexpr int kClueFrame = 31;
  explicit Clue3Animation(const ClipInit& init);
};

class Clue5Picture final : public Clip {
 public:
  explicit Clue5Picture(const ClipInit& init);
};

}  // namespace eq::ostrel
