#pragma once
// Base of a saving game's scene clips (pick-ups, doors, locks, targets): the game clip
// and the store within reach, and the input switches around an animation. Subclasses
// add their frame scripts; a clip stands on a frame only where its script stops it.
#include <string>

#include "platform/display/clip.h"
#include "saving/data_store.h"
#include "saving/game_mc.h"

namespace eq::saving {

class SceneClip : public Clip {
 public:
  explicit SceneClip(const ClipInit& init) : Clip(init) {}

 protected:
  // The game clip and its store; null (and logged once) outside a saving game.
  GameMc* game();
  Data* data();
  bool flag(const std::string& name);
  // Sets a store flag and writes it to the record.
  void saveFlag(const std::string& name);
  void inputOff();
  void inputOn();
  // A child clip by instance name; a content error (logged) when it is missing.
  Clip* part(const std::string& name);
  // A frame of this clip by label, or `fallback` when it has none.
  int frameOr(const std::string& label, int fallback) const;
  // "'gameMc.lock1' (DigitLock)", for content errors.
  std::string describe() const;

 private:
  bool warned_ = false;
};

}  // namespace eq::saving
