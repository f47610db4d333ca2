/*
 * Carries out the timed pause through frame scripts, so its timing is that of the clip's frames.
 * The launcher is found by walking up the parents and the pause panel as a sibling; if either is
 * missing, that step is left out.
 */
#include "launcher/wait_mc.h"

#include "launcher/launcher_mc.h"
#include "platform/base/log.h"

namespace eq::launcher {

namespace {

LauncherMc* launcherAbove(const DisplayObject& object) {
  for (DisplayObject* p = object.parent(); p; p = p->parent()) {
    if (auto* main = dynamic_cast<LauncherMc*>(p)) return main;
  }
  return nullptr;
}

}  // namespace

WaitMc::WaitMc(const ClipInit& init) : Clip(init) {
  // A shorter clip is only logged; the scripts are still added.
  if (totalFrames() < kLastFrame) {
    logError("content: the wait clip has ", totalFrames(), " frames; it needs ", kLastFrame);
  }
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kInterstitialFrame, [this] {
    if (LauncherMc* main = launcherAbove(*this)) main->showPendingInterstitial();
  });
  addFrameScript(kPauseFrame, [this] {
    Clip* pause = parent() ? dynamic_cast<Clip*>(parent()->childByName("pauseMclip")) : nullptr;
    if (pause) pause->gotoAndStop(2);
  });
  addFrameScript(kLastFrame, [this] {
    stop();
    gotoAndStop(1);
  });
}

}  // namespace eq::launcher
