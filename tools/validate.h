#pragma once
// Loads a game's movie and tables the way the app does and checks them (content_check.h
// for the classic engine, saving_checks.h for the saving engine). Whatever fails to load
// is itself reported as a problem.
#include <string>
#include <vector>

#include "platform/movie/movie_data.h"
#include "tools/content_check.h"

namespace eq::tools {

struct ValidateRequest {
  std::string moviePath;    // "<folder>/<Name>.movie.json"
  std::string module;       // "": the movie's own module
  std::string tablesPath;   // "": the module's embedded tables (a saving game: its rules)
  std::string puzzlesPath;  // "": the module's embedded puzzle table (a saving game: its clip table)
};

// Every problem found; SVG pieces without bounds are measured with `measure` when given.
std::vector<Problem> validateClassicGame(const ValidateRequest& request, const SvgMeasure& measure = nullptr);
std::vector<Problem> validateSavingGame(const ValidateRequest& request, const SvgMeasure& measure = nullptr);
// Either of the two, by the engine of the module (given, or the movie's).
std::vector<Problem> validateGame(const ValidateRequest& request, const SvgMeasure& measure = nullptr);

}  // namespace eq::tools
