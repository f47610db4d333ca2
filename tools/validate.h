#pragma once
// Loads a classic game's movie, tables and puzzle table the way the app does and checks
// them (content_check.h). Whatever fails to load is itself reported as a problem.
#include <string>
#include <vector>

#include "platform/movie/movie_data.h"
#include "tools/content_check.h"

namespace eq::tools {

struct ValidateRequest {
  std::string moviePath;    // "<folder>/<Name>.movie.json"
  std::string module;       // "": the movie's own module
  std::string tablesPath;   // "": the module's embedded tables
  std::string puzzlesPath;  // "": the module's embedded puzzle table
};

// Every problem found; SVG pieces without bounds are measured with `measure` when given.
std::vector<Problem> validateClassicGame(const ValidateRequest& request, const SvgMeasure& measure = nullptr);

}  // namespace eq::tools
