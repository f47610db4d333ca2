#pragma once
// A classic game's class module, made from its two compiled-in tables: the engine's main
// clip (`ClassicGame`) with the content tables, every pattern clip of the puzzle table
// (each delayed end set to the variant's delay), and the game's own clip classes. A table
// that fails to parse is logged with its file; the module then registers what it can.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "classic/patterns/pattern_config.h"
#include "platform/base/result.h"
#include "platform/movie/class_registry.h"

namespace eq::classic::patterns {

struct ClassicModuleSources {
  std::string module;           // "ostrel"
  std::string_view tables;      // content tables JSON
  std::string tablesFile;       // where it is written in the repository, for messages
  std::string_view puzzles;     // puzzle table JSON
  std::string puzzlesFile;
  std::function<void(ClassRegistry&)> ownClasses;  // the game's own clips; may be empty
};

// A game's puzzle table with every delayed end set to `delayedEndMs`.
Result<std::shared_ptr<const PatternTable>> gamePuzzleTable(std::string_view json, const std::string& file,
                                                            int delayedEndMs);

void registerClassicModule(ModuleRegistry& registry, const ClassicModuleSources& sources);

}  // namespace eq::classic::patterns
