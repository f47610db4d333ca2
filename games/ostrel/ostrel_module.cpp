/*
 * Joins Ostrel's embedded tables and its own clue clips to the shared classic module code. Full
 * registration passes both tables and registerOwnClips in one description; registerOstrelClips
 * does the clip part alone, from a table the caller already has, such as one from
 * ostrelPuzzleTable.
 */
#include "games/ostrel/ostrel_module.h"

#include "classic/patterns/classic_module.h"
#include "classic/patterns/register_patterns.h"
#include "games/ostrel/clue_clips.h"

namespace eq {

namespace ostrel {

namespace {
const char* const kTablesFile = "games/ostrel/content/ostrel_tables.json";
const char* const kPuzzlesFile = "games/ostrel/content/ostrel_puzzles.json";

// Used by both ways of registering, so a clip added here reaches the module and
// registerOstrelClips alike.
void registerOwnClips(ClassRegistry& classes) {
  classes.add<Clue3Animation>("Clue3Animation");
  classes.add<Clue5Picture>("Clue5Picture");
}
}  // namespace

Result<std::shared_ptr<const classic::patterns::PatternTable>> ostrelPuzzleTable(int delayedEndMs) {
  return classic::patterns::gamePuzzleTable(ostrelPuzzlesJson(), kPuzzlesFile, delayedEndMs);
}

void registerOstrelClips(ClassRegistry& classes, std::shared_ptr<const classic::patterns::PatternTable> table) {
  classic::patterns::registerPatternClasses(classes, std::move(table));
  registerOwnClips(classes);
}

}  // namespace ostrel

void registerOstrelModule(ModuleRegistry& registry) {
  classic::patterns::registerClassicModule(
      registry, {kOstrelModule, ostrel::ostrelTablesJson(), ostrel::kTablesFile, ostrel::ostrelPuzzlesJson(), ostrel::kPuzzlesFile,
                 &ostrel::registerOwnClips});
}

}  // namespace eq
