#pragma once
// The class module "pimbly": the classic engine's main clip with Pimbly's content tables
// and the pattern clips configured from Pimbly's puzzle table. Pimbly has no clip class of
// its own: every target, tap reveal, lock and puzzle is a pattern row. Both tables are
// compiled in.
#include <memory>
#include <string_view>

#include "classic/patterns/pattern_config.h"
#include "platform/base/result.h"
#include "platform/movie/class_registry.h"

namespace eq {

inline constexpr const char* kPimblyModule = "pimbly";

// Registers module "pimbly". An embedded table that fails to parse is logged; the module
// then registers what it can.
void registerPimblyModule(ModuleRegistry& registry);

namespace pimbly {

// The embedded tables, as written in games/pimbly/content/.
std::string_view pimblyTablesJson();
std::string_view pimblyPuzzlesJson();

// Pimbly's puzzle table with every delayed end set to `delayedEndMs`.
Result<std::shared_ptr<const classic::patterns::PatternTable>> pimblyPuzzleTable(int delayedEndMs);

}  // namespace pimbly
}  // namespace eq
