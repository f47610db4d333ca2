/*
 * Parses a game's two tables once, at registration, and hands the results to a callback that fills
 * the class registry. The content table is read first because its end delay is written into the
 * final actions of the puzzle table. The tables fail separately, so one bad table does not keep
 * the other from being registered.
 */
#include "classic/patterns/game_module.h"

#include "classic/classic_engine.h"
#include "classic/content.h"
#include "classic/patterns/register_patterns.h"
#include "platform/base/log.h"

namespace eq::classic::patterns {

Result<std::shared_ptr<const PatternTable>> loadPuzzleTable(std::string_view json, const std::string& file,
                                                            int delayedEndMs) {
  auto parsed = parsePatternTable(json, file);
  if (!parsed) return parsed.error();
  auto table = std::make_shared<PatternTable>(std::move(parsed).value());
  table->setEndDelay(delayedEndMs);
  return std::shared_ptr<const PatternTable>(std::move(table));
}

void registerGameModule(ModuleRegistry& registry, const GameTables& game, ExtraClasses extra) {
  std::shared_ptr<const ClassicContent> content;
  auto parsed = parseClassicContent(game.tables, game.tablesFile);
  if (parsed) {
    content = std::make_shared<const ClassicContent>(std::move(parsed).value());
  } else {
    logError(game.module, ": ", parsed.error().message(), "; fix the table and rebuild");
  }
  // With no content a default-built Variant supplies the delay, so the puzzle table can still be
  // loaded.
  const int delayedEndMs = content ? content->variant.delayedEndMs : Variant{}.delayedEndMs;
  std::shared_ptr<const PatternTable> table;
  auto puzzles = loadPuzzleTable(game.puzzles, game.puzzlesFile, delayedEndMs);
  if (puzzles) {
    table = puzzles.value();
  } else {
    logError(game.module, ": ", puzzles.error().message(), "; fix the table and rebuild");
    // An empty table rather than null, so registerPatternClasses and extra still get a valid
    // pointer.
    table = std::make_shared<const PatternTable>();
  }
  registry.add(game.module, [content, table, extra](ClassRegistry& classes) {
    if (content) registerClassicEngine(classes, content);
    registerPatternClasses(classes, table);
    if (extra) extra(classes, table);
  });
}

}  // namespace eq::classic::patterns
