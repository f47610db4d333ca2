/*
 * Makes the whole clip a one-time button, with the solved flag deciding on entry whether it
 * listens.
 */
#include "classic/patterns/tap_reveal.h"

namespace eq::classic::patterns {

TapReveal::TapReveal(const ClipInit& init, std::shared_ptr<const TapRevealConfig> config)
    : PuzzleClip(init), config_(std::move(config)) {
  usePlan(config_->plan, config_->final);
}

void TapReveal::restore() {
  if (flag(config_->solved)) {
    gotoAndStop(lastFrame());
    return;
  }
  setHandCursor(config_->hand);
  bind(EventType::Press, this, &TapReveal::onPress);
}

void TapReveal::onPress(Event&) {
  unbind(EventType::Press, this, &TapReveal::onPress);
  setHandCursor(false);
  // The listener is already removed here, so a press on another frame uses it up without opening.
  if (currentFrame() != 1) return;
  setFlag(config_->solved);
  gotoAndPlay(2);
}

}  // namespace eq::classic::patterns
