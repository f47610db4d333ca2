/*
 * Sets a clue flag from a frame script when the player reaches the frame that shows the clue.
 */
#include "games/ostrel/clue_clips.h"

#include "classic/classic_host.h"
#include "platform/base/log.h"

namespace eq::ostrel {

namespace {
void setClue(const Clip& clip, const char* name) {
  if (classic::Var* v = classic::varOf(clip)) v->setFlag(name);
}
}  // namespace

Clue3Animation::Clue3Animation(const ClipInit& init) : Clip(init) {
  // A shorter clip is logged and gets no script, so it never sets its flag.
  if (totalFrames() < kClueFrame) {
    logError("content: Clue3Animation has ", totalFrames(), " frames; it needs ", kClueFrame);
    return;
  }
  addFrameScript(kClueFrame, [this] { setClue(*this, "clueseen3"); });
}

Clue5Picture::Clue5Picture(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] {
    stop();
    setClue(*this, "clueseen5");
  });
}

}  // namespace eq::ostrel
