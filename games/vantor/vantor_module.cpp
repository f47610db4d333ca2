#include "games/vantor/vantor_module.h"

#include "classic/patterns/game_module.h"

namespace eq {

namespace vantor {

Result<std::shared_ptr<const classic::patterns::PatternTable>> vantorPuzzleTable(int delayedEndMs) {
  return classic::patterns::loadPuzzleTable(vantorPuzzlesJson(), kPuzzlesFile, delayedEndMs);
}

}  // namespace vantor

void registerVantorModule(ModuleRegistry& registry) {
  classic::patterns::registerGameModule(
      registry, {kVantorModule, vantor::vantorTablesJson(), vantor::kTablesFile, vantor::vantorPuzzlesJson(), vantor::kPuzzlesFile});
}

}  // namespace eq
