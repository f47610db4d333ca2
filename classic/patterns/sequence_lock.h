#pragma once
// `SequenceLock`: buttons `b1`..`bN` pressed in that order; only the next one listens.
// On entry a solved lock goes to its last frame and arms nothing; otherwise, once its
// clue is seen, `b1` is armed. A press plays the button from frame 2, disarms it and arms
// the next; after the last press the lock waits (300 ms), then sets its solved flag and
// plays from frame 2. Leaving the view while it waits drops the opening. Its gated look
// dims the buttons while the clue is unseen.
#include <memory>

#include "classic/patterns/pattern_config.h"
#include "classic/patterns/puzzle_clip.h"
#include "platform/display/event.h"

namespace eq::classic::patterns {

class SequenceLock final : public PuzzleClip {
 public:
  SequenceLock(const ClipInit& init, std::shared_ptr<const SequenceLockConfig> config);

  const SequenceLockConfig& config() const { return *config_; }
  // The button that listens now (1-based), 0 for none.
  int armed() const { return armed_; }
  void onButtonPress(Event& e);

 protected:
  void restore() override;
  std::vector<DisplayObject*> controls() override;  // the buttons

 private:
  void arm(int button);

  std::shared_ptr<const SequenceLockConfig> config_;
  int armed_ = 0;
};

}  // namespace eq::classic::patterns
