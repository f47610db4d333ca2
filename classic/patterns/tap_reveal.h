#pragma once
// `TapReveal`: a clip that is its own button and opens once. On entry it stops on frame 1
// and, with its solved flag clear, takes a press on the whole clip; with the flag set it
// goes to its last frame. A press disarms it, sets the flag and plays from frame 2; the
// last frame offers the reward, if the row gives one.
#include <memory>

#include "classic/patterns/pattern_config.h"
#include "classic/patterns/puzzle_clip.h"
#include "platform/display/event.h"

namespace eq::classic::patterns {

class TapReveal final : public PuzzleClip {
 public:
  TapReveal(const ClipInit& init, std::shared_ptr<const TapRevealConfig> config);

  const TapRevealConfig& config() const { return *config_; }
  void onPress(Event& e);

 protected:
  void restore() override;

 private:
  std::shared_ptr<const TapRevealConfig> config_;
};

}  // namespace eq::classic::patterns
