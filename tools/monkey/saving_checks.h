#pragma once
// The saving engine's checks: its store `Data` through `dump-store`, its 49-slot strip
// from `dump`. Read from what the driver shows alone, so they need nothing of the engine.
#include <memory>
#include <string>

#include "tools/monkey/engine_checks.h"

namespace eq::monkey {

// For the game clip at `gameRoot` (class GameMc).
std::unique_ptr<EngineChecks> savingChecks(const std::string& gameRoot);

}  // namespace eq::monkey
