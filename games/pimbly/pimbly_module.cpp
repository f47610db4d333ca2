/*
 * Hands Pimbly's embedded tables to the shared classic module code; pimblyPuzzleTable builds the
 * puzzle table alone, with the delayed end chosen by the caller.
 */
#include "games/pimbly/pimbly_module.h"

#include "classic/patterns/classic_module.h"

namespace eq {

namespace pimbly {

Result<std::shared_ptr<const classic::patterns::PatternTable>> pimblyPuzzleTable(int delayedEndMs) {
  return classic::patterns::gamePuzzleTable(pimblyPuzzlesJson(), "games/pimbly/content/pimbly_puzzles.json",
                                            delayedEndMs);
}

}  // namespace pimbly

void registerPimblyModule(ModuleRegistry& registry) {
  // The null last field means there are no clips of its own to register.
  classic::patterns::registerClassicModule(
      registry, {kPimblyModule, pimbly::pimblyTablesJson(), "games/pimbly/content/pimbly_tables.json",
                 pimbly::pimblyPuzzlesJson(), "games/pimbly/content/pimbly_puzzles.json", nullptr});
}

}  // namespace eq
