#pragma once
// What must always hold in a game, by engine. The monkey finds the engine of the hosted
// game from the class of its game clip and asks its checks after every event; adding an
// engine is a class of its own (classic_checks.cpp is one) and a branch in checksFor()
// (engine_checks.cpp).
#include <memory>
#include <string>
#include <vector>

#include "tools/monkey/snapshot.h"

namespace eq::monkey {

class EngineChecks {
 public:
  virtual ~EngineChecks() = default;
  virtual const char* engine() const = 0;
  // The path of the game clip, whose input the engine locks while something animates.
  virtual const std::string& gameRoot() const = 0;
  // What must hold now, given the snapshot before the last event (null on the first look
  // at this game). Returns a failure, or "" when all holds.
  virtual std::string check(const Snapshot& now, const Snapshot* before) = 0;
  // Paths of the items in the game's inventory, to drag from.
  virtual std::vector<std::string> stripItems(const Snapshot& now) const = 0;
  // Names of the game's own pause controls, tried in order (the first one visible).
  virtual std::vector<std::string> pauseControls() const = 0;
};

// The checks for the game hosted under `holder` (the launcher's holder path), made for
// the game of `module` (the movie file's "module"); null when no engine is recognised.
// `why` says what is missing when the engine is known but its checks cannot be made.
std::unique_ptr<EngineChecks> checksFor(const Snapshot& now, const std::string& holder, const std::string& module,
                                        std::string& why);


}  // namespace eq::monkey
