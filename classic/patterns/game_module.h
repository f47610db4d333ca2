#pragma once
// A classic game's class module made from its two compiled-in tables: the main clip with
// the content tables, and the pattern clips of the puzzle table. A game with clips of its
// own adds them through `extra`.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "classic/patterns/pattern_config.h"
#include "platform/base/result.h"
#include "platform/movie/class_registry.h"

namespace eq::classic::patterns {

struct GameTables {
  std::string module;       // "vantor"
  std::string_view tables;  // the content tables' JSON
  std::string tablesFile;   // where they are written, for messages
  std::string_view puzzles; // the puzzle table's JSON
  std::string puzzlesFile;
};

// The puzzle table with every delayed end set to `delayedEndMs`.
Result<std::shared_ptr<const PatternTable>> loadPuzzleTable(std::string_view json, const std::string& file,
                                                            int delayedEndMs);

using ExtraClasses = std::function<void(ClassRegistry&, std::shared_ptr<const PatternTable>)>;

// Registers the module. A table that fails to parse is logged ("fix the table and
// rebuild"); the module then registers what it can.
void registerGameModule(ModuleRegistry& registry, const GameTables& game, ExtraClasses extra = {});

}  // namespace eq::classic::patterns
