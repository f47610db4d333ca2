/*
 * Drives the pause panel, the decorations and the tap-to-read spot from frame scripts. The panel
 * keeps no state but its frame: the handlers move it between pages, and closing it also has the
 * game reset its sound. The spot shows its line on a tap and keeps a timer that hides it again.
 */
#include "games/quenby/chrome_clips.h"

#include "platform/movie/movie_context.h"
#include "saving/game_mc.h"

namespace eq::quenby {

GamePausePanel::GamePausePanel(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] { stop(); });
  // Every open frame binds its buttons anew, since pages may hold different children; a button
  // missing from a frame is skipped.
  for (int f = 2; f <= totalFrames(); ++f) {
    addFrameScript(f, [this] {
      stop();
      arm();
    });
  }
}

void GamePausePanel::arm() {
  if (DisplayObject* b = childByName("MC")) b->bind(EventType::Click, this, &GamePausePanel::resetpause);
  if (DisplayObject* b = childByName("walkbtn")) b->bind(EventType::Click, this, &GamePausePanel::walkFun);
  if (DisplayObject* b = childByName("nextbtn")) b->bind(EventType::Click, this, &GamePausePanel::nextFun);
  if (DisplayObject* b = childByName("prevbtn")) b->bind(EventType::Click, this, &GamePausePanel::prevFun);
}

void GamePausePanel::resetpause() {
  // Done before leaving the frame, while MC can still be found on it.
  if (DisplayObject* b = childByName("MC")) b->unbind(EventType::Click, this, &GamePausePanel::resetpause);
  gotoAndStop(1);
  if (saving::GameMc* g = saving::gameOf(*this)) g->soundreset();
}

void GamePausePanel::walkFun() {
  if (hasLabel("walk1")) gotoAndStop(std::string_view("walk1"));
}

void GamePausePanel::nextFun() {
  if (currentFrame() < totalFrames()) gotoAndStop(currentFrame() + 1);
}

void GamePausePanel::prevFun() {
  // Stops at 2, the panel itself; going on to 1 would close it without resetting the sound.
  if (currentFrame() > 2) gotoAndStop(currentFrame() - 1);
}

Snowflake::Snowflake(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] { setHitTestable(false); });
}

InertOverlay::InertOverlay(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] {
    setPointerEnabled(false);
    setChildrenPointerEnabled(false);
    setHitTestable(false);
  });
}

LookSpot::LookSpot(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] {
    stop();
    if (DisplayObject* say = childByName("say")) {
      say->setVisible(false);
      say->setPointerEnabled(false);
    }
    setHandCursor(true);
    bind(EventType::Click, this, &LookSpot::lookFun);
  });
}

void LookSpot::lookFun() {
  DisplayObject* say = childByName("say");
  if (!say || !context()) return;
  say->setVisible(true);
  // A second tap 2000 ms after the first drops the old timer, so the line stays until 5000 ms, not
  // 3000.
  hide_.cancel();
  // Weak, so the callback does nothing if the spot is gone by then.
  WeakRef<LookSpot> self(this);
  hide_ = context()->after(*this, kShowMs, [self] {
    if (LookSpot* spot = self.get()) {
      if (DisplayObject* line = spot->childByName("say")) line->setVisible(false);
    }
  });
}

}  // namespace eq::quenby
