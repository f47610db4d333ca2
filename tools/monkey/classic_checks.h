#pragma once
// The classic engine's checks: its store `Var` through `dump-store`, its strip from `dump`.
#include <memory>
#include <string>

#include "classic/content.h"
#include "tools/monkey/engine_checks.h"

namespace eq::monkey {

// For the game clip at `gameRoot` (class ClassicGame) running a game with these tables.
std::unique_ptr<EngineChecks> classicChecks(const std::string& gameRoot, classic::ClassicContent content);

}  // namespace eq::monkey
