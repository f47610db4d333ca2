/*
 * Finds a compiled-in game by its exact module name in one of two fixed lists: classic games with
 * tables and puzzles, or saving games with rules and clips. The lists are searched separately, so
 * a caller that accepts both kinds has to ask both lookups. Each list is built on first use and
 * not changed afterwards, so the returned pointers stay valid until static objects are destroyed
 * at exit.
 */
#include "tools/game_sources.h"

#include "games/ostrel/ostrel_module.h"
#include "games/pimbly/pimbly_module.h"
#include "games/vantor/vantor_module.h"
#include "games/quenby/quenby_module.h"

namespace eq::tools {

namespace {

// One row per classic game module; add a game here when its module lands.
const std::vector<EmbeddedGame>& games() {
  // Tables and puzzles share their types, as do their file names, so a swapped pair in a row still
  // compiles.
  static const std::vector<EmbeddedGame> kGames = {
      {kOstrelModule, ostrel::ostrelTablesJson(), "games/ostrel/content/ostrel_tables.json",
       ostrel::ostrelPuzzlesJson(), "games/ostrel/content/ostrel_puzzles.json", &registerOstrelModule},
      {kVantorModule, vantor::vantorTablesJson(), vantor::kTablesFile, vantor::vantorPuzzlesJson(), vantor::kPuzzlesFile,
       &registerVantorModule},
      {kPimblyModule, pimbly::pimblyTablesJson(), "games/pimbly/content/pimbly_tables.json",
       pimbly::pimblyPuzzlesJson(), "games/pimbly/content/pimbly_puzzles.json", &registerPimblyModule},
  };
  return kGames;
}

}  // namespace

const EmbeddedGame* embeddedGame(const std::string& module) {
  for (const EmbeddedGame& g : games()) {
    if (g.module == module) return &g;
  }
  return nullptr;
}

std::vector<std::string> embeddedModules() {
  std::vector<std::string> out;
  for (const EmbeddedGame& g : games()) out.push_back(g.module);
  return out;
}

const EmbeddedSavingGame* embeddedSavingGame(const std::string& module) {
  static const std::vector<EmbeddedSavingGame> kGames = {
      {kQuenbyModule, quenby::quenbyRulesJson(), quenby::kRulesFile, quenby::quenbyClipsJson(), quenby::kClipsFile,
       &registerQuenbyModule},
  };
  for (const EmbeddedSavingGame& g : kGames) {
    if (g.module == module) return &g;
  }
  return nullptr;
}

}  // namespace eq::tools
