// classic-validate: checks a game's movie against its tables (the classic games' content
// and puzzle tables, or a saving game's rules and clip table).
//   classic-validate --movie assets/movies/Game1.movie.json --module ostrel
//   classic-validate --movie assets/movies/Game4.movie.json --module quenby
//   classic-validate --movie M.movie.json --tables T.json --puzzles P.json
// Exit 0 when nothing is wrong (warnings allowed), 1 on problems, 2 on bad arguments.
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "tools/validate.h"

int main(int argc, char** argv) {
  eq::tools::ValidateRequest request;
  CLI::App app{"Checks a game's movie against its content tables"};
  app.add_option("--movie", request.moviePath, "the game's movie file")->required();
  app.add_option("--module", request.module, "the class module (default: the movie's)");
  app.add_option("--tables", request.tablesPath,
                 "content tables JSON, or a saving game's rules (default: the module's compiled-in tables)");
  app.add_option("--puzzles", request.puzzlesPath,
                 "puzzle table JSON, or a saving game's clip table (default: the module's compiled-in table)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  // The checks report what they find; the engine's own load-time lines would repeat it.
  eq::Log::setStderrEnabled(false);
  auto problems = eq::tools::validateGame(request, &eq::measureSvg);
  int errors = 0;
  for (const auto& p : problems) {
    std::cout << eq::tools::formatProblem(p) << "\n";
    if (p.severity == eq::tools::Problem::Severity::Error) ++errors;
  }
  size_t warnings = problems.size() - static_cast<size_t>(errors);
  std::cout << "classic-validate: " << request.moviePath << ": " << errors << " problem" << (errors == 1 ? "" : "s")
            << ", " << warnings << " warning" << (warnings == 1 ? "" : "s") << "\n";
  return errors == 0 ? 0 : 1;
}
