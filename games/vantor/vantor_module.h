#pragma once
// The class module "vantor": the classic engine's main clip with Vantor's content tables
// and every clip of Vantor's puzzle table (drop targets, dial locks, the two slide
// puzzles, the knife lock and the hammer's clue animation). Vantor has no clip class of
// its own: everything is a pattern row. Both tables are compiled in.
#include <memory>
#include <string_view>

#include "classic/patterns/pattern_config.h"
#include "platform/base/result.h"
#include "platform/movie/class_registry.h"

namespace eq {

inline constexpr const char* kVantorModule = "vantor";

// Registers module "vantor". An embedded table that fails to parse is logged; the module
// then registers what it can.
void registerVantorModule(ModuleRegistry& registry);

namespace vantor {

inline constexpr const char* kTablesFile = "games/vantor/content/vantor_tables.json";
inline constexpr const char* kPuzzlesFile = "games/vantor/content/vantor_puzzles.json";

// The embedded tables, as written in games/vantor/content/.
std::string_view vantorTablesJson();
std::string_view vantorPuzzlesJson();

// Vantor's puzzle table with every delayed end set to `delayedEndMs`.
Result<std::shared_ptr<const classic::patterns::PatternTable>> vantorPuzzleTable(int delayedEndMs);

}  // namespace vantor
}  // namespace eq
