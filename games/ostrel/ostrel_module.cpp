#include "games/ostrel/ostrel_module.h"

#include "classic/classic_engine.h"
#include "classic/content.h"
#include "classic/patterns/register_patterns.h"
#include "games/ostrel/clue_clips.h"
#include "platform/base/log.h"

namespace eq {

namespace ostrel {

Result<std::shared_ptr<const classic::patterns::PatternTable>> ostrelPuzzleTable(int delayedEndMs) {
  auto parsed = classic::patterns::parsePatternTable(ostrelPuzzlesJson(), "games/ostrel/content/ostrel_puzzles.json");
  if (!parsed) return parsed.error();
  auto table = std::make_shared<classic::patterns::PatternTable>(std::move(parsed).value());
  table->setEndDelay(delayedEndMs);
  return std::shared_ptr<const classic::patterns::PatternTable>(std::move(table));
}

void registerOstrelClips(ClassRegistry& classes, std::shared_ptr<const classic::patterns::PatternTable> table) {
  classic::patterns::registerPatternClasses(classes, std::move(table));
  classes.add<Clue3Animation>("Clue3Animation");
  classes.add<Clue5Picture>("Clue5Picture");
}

}  // namespace ostrel

void registerOstrelModule(ModuleRegistry& registry) {
  std::shared_ptr<const classic::ClassicContent> content;
  auto parsed = classic::parseClassicContent(ostrel::ostrelTablesJson(), "games/ostrel/content/ostrel_tables.json");
  if (parsed) {
    content = std::make_shared<const classic::ClassicContent>(std::move(parsed).value());
  } else {
    logError("ostrel: ", parsed.error().message(), "; fix the table and rebuild");
  }
  int delayedEndMs = content ? content->variant.delayedEndMs : classic::Variant{}.delayedEndMs;
  std::shared_ptr<const classic::patterns::PatternTable> table;
  auto puzzles = ostrel::ostrelPuzzleTable(delayedEndMs);
  if (puzzles) {
    table = puzzles.value();
  } else {
    logError("ostrel: ", puzzles.error().message(), "; fix the table and rebuild");
    table = std::make_shared<const classic::patterns::PatternTable>();
  }
  registry.add(kOstrelModule, [content, table](ClassRegistry& classes) {
    if (content) classic::registerClassicEngine(classes, content);
    ostrel::registerOstrelClips(classes, table);
  });
}

}  // namespace eq
