#include "games/pimbly/look_spot.h"

#include "platform/base/log.h"
#include "platform/movie/movie_context.h"

namespace eq::pimbly {

LookSpot::LookSpot(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] {
    stop();
    showLine(false);
    // Nothing here to take: no hand cursor invites a tap, but a tap is answered.
    setHandCursor(false);
    bind(EventType::Press, this, &LookSpot::onPress);
  });
}

void LookSpot::showLine(bool on) {
  if (DisplayObject* line = childByName("line")) line->setVisible(on);
  else if (on) logError("content: look spot ", pathOf(*this), " has no child 'line' to show");
}

void LookSpot::onPress(Event&) {
  showLine(true);
  hide_.cancel();
  MovieContext* ctx = context();
  if (!ctx) return;
  hide_ = ctx->after(*this, kShowMs, [this] { showLine(false); });
}

}  // namespace eq::pimbly
