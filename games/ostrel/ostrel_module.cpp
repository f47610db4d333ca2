#include "games/ostrel/ostrel_module.h"

#include "classic/patterns/classic_module.h"
#include "classic/patterns/register_patterns.h"
#include "games/ostrel/clue_clips.h"

namespace eq {

namespace ostrel {

namespace {
void registerOwnClips(ClassRegistry& classes) {
  classes.add<Clue3Animation>("Clue3Animation");
  classes.add<Clue5Picture>("Clue5Picture");
}
}  // namespace

Result<std::shared_ptr<const classic::patterns::PatternTable>> ostrelPuzzleTable(int delayedEndMs) {
  return classic::patterns::gamePuzzleTable(ostrelPuzzlesJson(), "games/ostrel/content/ostrel_puzzles.json",
                                            delayedEndMs);
}

void registerOstrelClips(ClassRegistry& classes, std::shared_ptr<const classic::patterns::PatternTable> table) {
  classic::patterns::registerPatternClasses(classes, std::move(table));
  registerOwnClips(classes);
}

}  // namespace ostrel

void registerOstrelModule(ModuleRegistry& registry) {
  classic::patterns::registerClassicModule(
      registry, {kOstrelModule, ostrel::ostrelTablesJson(), "games/ostrel/content/ostrel_tables.json",
                 ostrel::ostrelPuzzlesJson(), "games/ostrel/content/ostrel_puzzles.json", &ostrel::registerOwnClips});
}

}  // namespace eq
