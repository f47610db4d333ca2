/*
 * Drives an animation with scripts on three frames: the first may jump to the held frame, the loop
 * frame jumps back, and the held frame stops the clip and sets the clue flag.
 */
#include "classic/patterns/looping_clue.h"

#include "classic/classic_host.h"
#include "platform/base/log.h"
#include "platform/movie/movie_context.h"

namespace eq::classic::patterns {

LoopingClue::LoopingClue(const ClipInit& init, std::shared_ptr<const LoopingClueConfig> config)
    : Clip(init), config_(std::move(config)) {
  const LoopingClueConfig& c = *config_;
  // No scripts are added to a clip this short, so it plays without looping or holding.
  if (totalFrames() < c.heldFrame) {
    logError("content: clip '", pathOf(*this), "' (", className(), ") has ", totalFrames(),
             " frames; its table row holds it on frame ", c.heldFrame);
    return;
  }
  addFrameScript(1, [this] { entered(); });
  addFrameScript(c.loopFrom, [this] { gotoAndPlay(config_->loopTo); });
  addFrameScript(c.heldFrame, [this] { held(); });
}

void LoopingClue::entered() {
  Var* v = varOf(*this);
  if (v && !config_->heldBy.empty() && v->flag(config_->heldBy + "Hitted")) gotoAndStop(config_->heldFrame);
}

void LoopingClue::held() {
  stop();
  if (Var* v = varOf(*this); v && !config_->flag.empty()) v->setFlag(config_->flag);
}

}  // namespace eq::classic::patterns
