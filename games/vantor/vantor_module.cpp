/*
 * Passes Vantor's embedded tables to the classic pattern code, for registration or as a puzzle
 * table on its own.
 */
#include "games/vantor/vantor_module.h"

#include "classic/patterns/classic_module.h"

namespace eq {

namespace vantor {

// The caller chooses the delay, and a failure comes back in the Result without being logged here.
Result<std::shared_ptr<const classic::patterns::PatternTable>> vantorPuzzleTable(int delayedEndMs) {
  return classic::patterns::gamePuzzleTable(vantorPuzzlesJson(), kPuzzlesFile, delayedEndMs);
}

}  // namespace vantor

void registerVantorModule(ModuleRegistry& registry) {
  classic::patterns::registerClassicModule(registry, {kVantorModule, vantor::vantorTablesJson(), vantor::kTablesFile,
                                                      vantor::vantorPuzzlesJson(), vantor::kPuzzlesFile, nullptr});
}

}  // namespace eq
