#pragma once
// Checks a saving game's movie against what the saving engine and the game's tables rely
// on: the frames and labels of GameMc, the chrome and the 49 slots, the map, tap areas
// named after the views they open, the drop rules' views and targets, and every scene
// clip with its row, children, labels and frames (docs/saving-engine.md).
#include <vector>

#include "games/quenby/clip_config.h"
#include "platform/movie/class_registry.h"
#include "platform/movie/movie_data.h"
#include "saving/content.h"
#include "tools/content_check.h"

namespace eq::tools {

struct SavingGameFiles {
  std::string movie;
  std::string rules;  // the engine's rules (items, drop rules, windows)
  std::string clips;  // the scene clips' table
  std::map<std::string, std::string, std::less<>> symbolFile;
};

struct SavingGameParts {
  const MovieData* movie = nullptr;
  const saving::SavingContent* rules = nullptr;
  const quenby::ClipTable* clips = nullptr;
  const ClassRegistry* classes = nullptr;
  SavingGameFiles files;
};

// Runs every check; an empty list means the game holds together.
std::vector<Problem> checkSavingGame(const SavingGameParts& game);

}  // namespace eq::tools
