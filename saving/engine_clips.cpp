#include "saving/engine_clips.h"

#include "saving/data_store.h"

namespace eq::saving {

ContainerMc::ContainerMc(const ClipInit& init) : Clip(init) {
  for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
}

TextField* ContainerMc::txt() const {
  DisplayObject* o = childByName("txt");
  return o && o->kind() == ObjectKind::Text ? static_cast<TextField*>(o) : nullptr;
}

std::string ContainerMc::countText() const {
  TextField* t = txt();
  return t ? t->text() : std::string();
}

void ContainerMc::setCountText(const std::string& text) {
  if (TextField* t = txt(); t && t->text() != text) t->setText(text);
}

int ContainerMc::itemNumber() const { return numberAfterI(strName); }

MapMarker::MapMarker(const ClipInit& init) : Clip(init) {
  // First shown: idle. Reached again by looping from the last frame: on with the
  // animation, so the idle frame stays out of it.
  addFrameScript(1, [this] {
    if (shown_ && isPlaying() && totalFrames() > 1) {
      gotoAndPlay(2);
      return;
    }
    shown_ = true;
    stop();
  });
}

int numberAfterI(const std::string& name) { return familyNumber(name, "i", 999); }

}  // namespace eq::saving
