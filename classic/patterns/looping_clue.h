#pragma once
// `LoopingClue`: an animation that plays from frame 1 by itself, loops from `loopFrom`
// back to `loopTo` while its view shows, and holds on `heldFrame` once the main clip sends
// it there (a drop of `heldBy`); arriving there stops it and sets its clue flag. Entered
// with `<heldBy>Hitted` set it goes straight to the held frame. It never locks input. Not
// a PuzzleClip: those always stop on frame 1.
#include <memory>

#include "classic/patterns/pattern_config.h"
#include "platform/display/clip.h"

namespace eq::classic::patterns {

class LoopingClue final : public Clip {
 public:
  LoopingClue(const ClipInit& init, std::shared_ptr<const LoopingClueConfig> config);

  const LoopingClueConfig& config() const { return *config_; }

 private:
  void entered();
  void held();

  std::shared_ptr<const LoopingClueConfig> config_;
};

}  // namespace eq::classic::patterns
