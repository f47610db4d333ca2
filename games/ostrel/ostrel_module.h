#pragma once
// The class module "ostrel": the classic engine's main clip with Ostrel's content
// tables, the pattern clips configured from Ostrel's puzzle table (its keypad
// `NineCounterLock` among them), and Ostrel's own clue clips (`Clue3Animation`,
// `Clue5Picture`). Both tables are compiled in.
#include <memory>
#include <string_view>

#include "classic/patterns/pattern_config.h"
#include "platform/base/result.h"
#include "platform/movie/class_registry.h"

namespace eq {

inline constexpr const char* kOstrelModule = "ostrel";

// Registers module "ostrel". An embedded table that fails to parse is logged; the module
// then registers what it can.
void registerOstrelModule(ModuleRegistry& registry);

namespace ostrel {

// The embedded tables, as written in games/ostrel/content/.
std::string_view ostrelTablesJson();
std::string_view ostrelPuzzlesJson();

// Ostrel's puzzle table with every delayed end set to `delayedEndMs`.
Result<std::shared_ptr<const classic::patterns::PatternTable>> ostrelPuzzleTable(int delayedEndMs);

// Registers every Ostrel puzzle, target and clue clip class (not the main clip).
void registerOstrelClips(ClassRegistry& classes, std::shared_ptr<const classic::patterns::PatternTable> table);

}  // namespace ostrel
}  // namespace eq
