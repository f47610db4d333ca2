#pragma once
// Checks a classic game's movie against its content tables and its puzzle table: every
// label, instance name, frame and field that the engine, the patterns or the tables rely
// on, and that taps reach what the player presses. Each problem says where it is and what
// to do (docs/content-validator.md).
#include <map>
#include <string>
#include <vector>

#include "classic/content.h"
#include "classic/patterns/pattern_config.h"
#include "platform/movie/class_registry.h"
#include "platform/movie/movie_data.h"

namespace eq::tools {

struct Problem {
  enum class Severity { Error, Warning };
  Severity severity = Severity::Error;
  std::string file;      // the file to edit
  std::string place;     // symbol, view or table row ("OstrelMain view \"p13\" (frame 16)")
  std::string instance;  // instance path or table key, "" when the place says it all
  std::string what;      // what is wrong
  std::string fix;       // what to do
};

// Where the pieces came from, for the messages.
struct GameFiles {
  std::string movie;    // the root movie file
  std::string tables;   // the content tables
  std::string puzzles;  // the puzzle table
  std::map<std::string, std::string, std::less<>> symbolFile;  // symbol -> file that defines it
};

struct ClassicGameParts {
  const MovieData* movie = nullptr;
  const classic::ClassicContent* content = nullptr;
  const classic::patterns::PatternTable* puzzles = nullptr;
  const ClassRegistry* classes = nullptr;  // the classes the game's module registers
  GameFiles files;
};

// Runs every check; an empty list means the game holds together.
std::vector<Problem> checkClassicGame(const ClassicGameParts& game);

// One line: "FILE: PLACE: 'INSTANCE' WHAT; FIX" ("warning: " in front of warnings).
std::string formatProblem(const Problem& problem);

// True when any problem is an error (warnings do not fail a check).
bool hasErrors(const std::vector<Problem>& problems);

}  // namespace eq::tools
