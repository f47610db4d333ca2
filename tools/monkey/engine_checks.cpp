/*
 * Picks the checks for the hosted game by looking under the holder for a game clip of a known
 * class. A classic game also needs its tables, found by module and parsed, before its checks can
 * be built; a saving game needs only the clip's path. Each null return leaves its reason in `why`.
 */
#include "tools/monkey/engine_checks.h"

#include "tools/game_sources.h"
#include "tools/monkey/classic_checks.h"
#include "tools/monkey/saving_checks.h"

namespace eq::monkey {

// One branch an engine, found by the class of its game clip.
std::unique_ptr<EngineChecks> checksFor(const Snapshot& now, const std::string& holder, const std::string& module,
                                        std::string& why) {
  if (const Entry* game = now.firstOfClass("ClassicGame", holder)) {
    const tools::EmbeddedGame* tables = tools::embeddedGame(module);
    if (!tables) {
      why = "module '" + module + "' has no classic tables the monkey knows (add it to tools/game_sources.cpp)";
      return nullptr;
    }
    Result<classic::ClassicContent> content = classic::parseClassicContent(tables->tables, tables->tablesFile);
    if (!content) {
      why = content.error().message();
      return nullptr;
    }
    return classicChecks(game->path, std::move(content).value());
  }
  if (const Entry* game = now.firstOfClass("GameMc", holder)) return savingChecks(game->path);
  why = "no game clip of a known engine (ClassicGame, GameMc) under " + holder;
  return nullptr;
}

}  // namespace eq::monkey
