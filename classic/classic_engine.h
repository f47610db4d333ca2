#pragma once
// How a classic game's module plugs in the engine: its registrar calls
// registerClassicEngine with the game's parsed tables, then adds its own clip classes.
#include <memory>

#include "classic/content.h"
#include "platform/movie/class_registry.h"

namespace eq::classic {

// Registers `ClassicGame` (with `content` captured; each instance makes the movie's Var
// when the context has none) and `TouchEffect`.
void registerClassicEngine(ClassRegistry& classes, std::shared_ptr<const ClassicContent> content);

}  // namespace eq::classic
