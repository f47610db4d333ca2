#pragma once
// The drop-target patterns. The main clip feeds them (sets `Hitted` flags, counts,
// sends parts to frame 2, plays from frame 2); they restore themselves on entry and run
// the final action. Several targets share one class, so a target finds its table row
// by its instance name at its first arrival.
#include <memory>

#include "classic/patterns/pattern_config.h"
#include "classic/patterns/puzzle_clip.h"

namespace eq::classic::patterns {

// `CountedDropTarget`: parts named like the items (frame 1 empty, 2 placed), a counter
// and a threshold; label "end" on the last frame.
class CountedDropTarget final : public PuzzleClip {
 public:
  CountedDropTarget(const ClipInit& init, std::shared_ptr<const PatternTable> table);

 protected:
  void restore() override;

 private:
  std::shared_ptr<const PatternTable> table_;
};

// `SingleDropTarget`: one item; its `<item>Hitted` flag is the solved flag.
class SingleDropTarget final : public PuzzleClip {
 public:
  SingleDropTarget(const ClipInit& init, std::shared_ptr<const PatternTable> table);

 protected:
  void restore() override;

 private:
  std::shared_ptr<const PatternTable> table_;
};

// `FlagCountDropTarget`: parts named like the items, shown while their item's `Hitted`
// flag is set and hidden otherwise; done when every part's flag is set. No input lock.
class FlagCountDropTarget final : public PuzzleClip {
 public:
  FlagCountDropTarget(const ClipInit& init, std::shared_ptr<const PatternTable> table);

 protected:
  void restore() override;

 private:
  std::shared_ptr<const PatternTable> table_;
};

}  // namespace eq::classic::patterns
