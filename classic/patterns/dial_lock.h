#pragma once
// `DialLock`: dials `d1`..`dN` (or another prefix) whose frame is their position (1 at
// the start). A press moves a dial one position on, never past its last frame. After
// every press the lock checks: every dial on its target and the clue flag set -> solved
// flag, dials disarmed, document out of the strip, play from frame 2 (or the row's
// `playFrom`). A switch is a dial with two positions.
#include <memory>

#include "classic/patterns/pattern_config.h"
#include "classic/patterns/puzzle_clip.h"
#include "platform/display/event.h"

namespace eq::classic::patterns {

class DialLock final : public PuzzleClip {
 public:
  DialLock(const ClipInit& init, std::shared_ptr<const DialLockConfig> config);

  const DialLockConfig& config() const { return *config_; }
  // A dial's press handler (public so the movie's dials bind to it by identity).
  void onDialPress(Event& e);
  // The check after every press.
  void checkLock();

 protected:
  void restore() override;
  std::vector<DisplayObject*> controls() override;  // the dials

 private:
  Clip* dial(size_t index);  // d1 is index 0; a missing dial is logged
  Clip* dialIfThere(size_t index) const;
  void disarmDials();

  std::shared_ptr<const DialLockConfig> config_;
};

}  // namespace eq::classic::patterns
