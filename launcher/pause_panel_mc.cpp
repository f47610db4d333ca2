/*
 * Stops on either frame, so the panel moves only when told to. The button's click and resume()
 * share clk_fun, which keeps both ways back to frame 1 the same.
 */
#include "launcher/pause_panel_mc.h"

#include "platform/base/log.h"

namespace eq::launcher {

PausePanelMc::PausePanelMc(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    stop();
    DisplayObject* back = childByName("back_btn");
    if (!back) {
      logError("content: the pause panel has no 'back_btn' on frame 2; only Escape resumes");
      return;
    }
    back->bind(EventType::Click, this, &PausePanelMc::clk_fun);
  });
}

void PausePanelMc::clk_fun(Event&) { gotoAndStop(1); }

bool PausePanelMc::resume() {
  if (!paused()) return false;
  // clk_fun takes an event, so a key press supplies a made-up click.
  Event e{EventType::Click, this, this, {}};
  clk_fun(e);
  return true;
}

}  // namespace eq::launcher
