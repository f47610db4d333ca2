#pragma once
// The games whose tables are compiled into their modules, so the validator can check a
// movie against exactly what the app runs.
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie/class_registry.h"

namespace eq::tools {

struct EmbeddedGame {
  std::string module;            // "ostrel"
  std::string_view tables;       // the content tables' JSON
  std::string tablesFile;        // where they are written in the repository
  std::string_view puzzles;      // the puzzle table's JSON
  std::string puzzlesFile;
  void (*registerModule)(ModuleRegistry&) = nullptr;
};

// The game of a class module, or null when the module has no embedded classic tables.
const EmbeddedGame* embeddedGame(const std::string& module);

// Every module embeddedGame knows, for messages.
std::vector<std::string> embeddedModules();

// A game on the saving engine: its rules and its scene clips' table.
struct EmbeddedSavingGame {
  std::string module;            // "quenby"
  std::string_view rules;
  std::string rulesFile;
  std::string_view clips;
  std::string clipsFile;
  void (*registerModule)(ModuleRegistry&) = nullptr;
};

// The saving game of a class module, or null when the module is none.
const EmbeddedSavingGame* embeddedSavingGame(const std::string& module);

}  // namespace eq::tools
