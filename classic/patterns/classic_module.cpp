/*
 * Parses a game's content and puzzle tables once, then registers a callback that adds the matching
 * classes to a class registry. A failed table does not stop the other from being used.
 */
#include "classic/patterns/classic_module.h"

#include "classic/classic_engine.h"
#include "classic/content.h"
#include "classic/patterns/register_patterns.h"
#include "platform/base/log.h"

namespace eq::classic::patterns {

Result<std::shared_ptr<const PatternTable>> gamePuzzleTable(std::string_view json, const std::string& file,
                                                            int delayedEndMs) {
  auto parsed = parsePatternTable(json, file);
  if (!parsed) return parsed.error();
  auto table = std::make_shared<PatternTable>(std::move(parsed).value());
  // The delay is set while the table is still mutable, since callers receive it as const.
  table->setEndDelay(delayedEndMs);
  return std::shared_ptr<const PatternTable>(std::move(table));
}

void registerClassicModule(ModuleRegistry& registry, const ClassicModuleSources& sources) {
  std::shared_ptr<const ClassicContent> content;
  auto parsed = parseClassicContent(sources.tables, sources.tablesFile);
  if (parsed) {
    content = std::make_shared<const ClassicContent>(std::move(parsed).value());
  } else {
    logError(sources.module, ": ", parsed.error().message(), "; fix the table and rebuild");
  }
  // Without content, the default Variant supplies the delay, so the puzzle table can still be
  // built.
  int delayedEndMs = content ? content->variant.delayedEndMs : Variant{}.delayedEndMs;
  std::shared_ptr<const PatternTable> table;
  auto puzzles = gamePuzzleTable(sources.puzzles, sources.puzzlesFile, delayedEndMs);
  if (puzzles) {
    table = puzzles.value();
  } else {
    logError(sources.module, ": ", puzzles.error().message(), "; fix the table and rebuild");
    // An empty table stands in for a failed one, so the callback always has a valid pointer to
    // pass on.
    table = std::make_shared<const PatternTable>();
  }
  // The callback holds its own shared pointers and a copy of ownClasses, so it does not depend on
  // sources after this function returns.
  registry.add(sources.module, [content, table, own = sources.ownClasses](ClassRegistry& classes) {
    if (content) registerClassicEngine(classes, content);
    registerPatternClasses(classes, table);
    if (own) own(classes);
  });
}

}  // namespace eq::classic::patterns
