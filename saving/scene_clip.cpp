/*
 * Gives a scene's clips a null-tolerant way to the game clip and its store: data() goes through
 * game(), and the flag and input helpers go through one of the two, so outside a saving game they
 * do nothing and flag() reads false.
 */
#include "saving/scene_clip.h"

#include "platform/base/log.h"

namespace eq::saving {

GameMc* SceneClip::game() {
  GameMc* g = gameOf(*this);
  if (!g && !warned_) {
    warned_ = true;
    logWarn("content: clip ", describe(), " stands outside a saving game; it cannot reach the game");
  }
  return g;
}

Data* SceneClip::data() {
  GameMc* g = game();
  return g ? &g->data() : nullptr;
}

bool SceneClip::flag(const std::string& name) {
  Data* d = data();
  return d && d->flag(name);
}

void SceneClip::saveFlag(const std::string& name) {
  if (GameMc* g = game()) g->saveFlag(name);
}

void SceneClip::inputOff() {
  if (Data* d = data()) d->enablefalse();
}

void SceneClip::inputOn() {
  if (Data* d = data()) d->enabletrue();
}

Clip* SceneClip::part(const std::string& name) {
  DisplayObject* o = childByName(name);
  Clip* c = o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
  if (!c) logError("content: clip ", describe(), " has no child clip '", name, "' on frame ", currentFrame());
  return c;
}

int SceneClip::frameOr(const std::string& label, int fallback) const {
  // frameOfLabel() yields 0 for an unknown label, so 0 can stand for "not found" and picks the
  // fallback.
  int f = frameOfLabel(label);
  return f ? f : fallback;
}

std::string SceneClip::describe() const { return "'" + pathOf(*this) + "' (" + className() + ")"; }

}  // namespace eq::saving
