/*
 * Turns a request into a list of problems in stages: load the movie, settle the module, get two
 * tables as text, parse them, assemble the classes, then hand everything to the content checker. A
 * stage that fails adds its own problem and ends the run, because the checker needs all the parts
 * at once. The classic and saving paths share the helpers for reading files, wording load errors
 * and mapping symbols to files. The module decides which path runs, and it also supplies
 * compiled-in tables where the request names no file.
 */
#include "tools/validate.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "classic/classic_engine.h"
#include "classic/patterns/register_patterns.h"
#include "games/quenby/clip_config.h"
#include "saving/content.h"
#include "tools/game_sources.h"
#include "tools/saving_checks.h"

namespace eq::tools {

namespace {

// Takes "word: " off the front of a reason when the word has no spaces (a file or a place).
bool takeWord(std::string& reason, std::string& word) {
  // Only the first ": " counts. "door: bad frame" gives the word "door" and leaves "bad frame",
  // while "bad frame: 3" stays whole because a space comes before its colon. When the result is
  // false, both strings are unchanged.
  size_t colon = reason.find(": ");
  if (colon == std::string::npos || colon == 0 || reason.substr(0, colon).find(' ') != std::string::npos) return false;
  word = reason.substr(0, colon);
  reason.erase(0, colon + 2);
  return true;
}

// For the file "a/M.movie.json", a where of "a/M.movie.json: door" leaves the place "door". If
// where is just the file, the reason is searched instead: "part.json: door: bad frame" becomes
// file "a/part.json", place "door" and what "bad frame".
Problem loadProblem(const std::string& file, const Error& e, const std::string& fix) {
  Problem p;
  p.file = file;
  p.what = e.reason;
  // Parsers put the file, the place, or both in front; keep the file and the place apart.
  p.place = e.where.rfind(file, 0) == 0 ? e.where.substr(file.size()) : e.where;
  while (!p.place.empty() && (p.place.front() == ':' || p.place.front() == ' ')) p.place.erase(0, 1);
  std::string word;
  // The empty test comes first so that a reason keeps its leading word when where has already
  // given the place.
  if (p.place.empty() && takeWord(p.what, word)) {
    if (word.ends_with(".json")) {
      p.file = (std::filesystem::path(file).parent_path() / word).string();  // an included file
      if (takeWord(p.what, word)) p.place = word;
    } else {
      p.place = word;
    }
  }
  p.fix = fix;
  return p;
}

// False means the file could not be opened, and `out` is then untouched. An empty file counts as
// read and gives empty text, which is left to the parser to judge.
bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Which file defines each symbol: the movie or one of its includes.
void mapSymbolFiles(const std::string& moviePath, GameFiles& files) {
  namespace fs = std::filesystem;
  // Hands the parsed root back so that the caller can go on to its include list. False means there
  // is no usable object in it.
  auto symbolsOf = [&](const std::string& path, nlohmann::json& root) {
    std::string text;
    if (!readFile(path, text)) return false;
    // The two flags turn exceptions off and let comments through. Broken JSON then yields a
    // discarded value, which the object test below turns away.
    root = nlohmann::json::parse(text, nullptr, false, true);
    if (!root.is_object()) return false;
    if (root.contains("symbols") && root["symbols"].is_object()) {
      // emplace keeps the first entry for a name, so the movie, read first, wins over its
      // includes, and an earlier include over a later one.
      for (const auto& [name, def] : root["symbols"].items()) files.symbolFile.emplace(name, path);
    }
    return true;
  };
  nlohmann::json root;
  if (!symbolsOf(moviePath, root) || !root.contains("include") || !root["include"].is_array()) return;
  fs::path folder = fs::path(moviePath).parent_path();
  for (const auto& inc : root["include"]) {
    if (!inc.is_string()) continue;
    nlohmann::json part;
    // The result is ignored: an include that cannot be read just adds no names, and the rest are
    // still mapped.
    symbolsOf((folder / inc.get<std::string>()).string(), part);
  }
}

}  // namespace

std::vector<Problem> validateClassicGame(const ValidateRequest& request, const SvgMeasure& measure) {
  std::vector<Problem> problems;
  GameFiles files;
  files.movie = request.moviePath;
  auto movie = loadMovieFile(request.moviePath, measure);
  if (!movie) {
    problems.push_back(loadProblem(request.moviePath, movie.error(), "fix the movie so that it loads"));
    return problems;
  }
  mapSymbolFiles(request.moviePath, files);
  const std::string module = request.module.empty() ? movie.value()->module : request.module;
  // Null when the module has no compiled-in classic game; both table files must then come from the
  // request.
  const EmbeddedGame* game = embeddedGame(module);
  // A mismatch is reported but does not stop the run; the checks go on with the requested module.
  if (!request.module.empty() && movie.value()->module != request.module) {
    problems.push_back({Problem::Severity::Error, request.moviePath, "module", movie.value()->module,
                        "is the movie's module, not '" + request.module + "'",
                        "set \"module\": \"" + request.module + "\" or check against the movie's own module"});
  }

  // The tables: given files, or the module's compiled-in copies.
  auto source = [&](const std::string& path, std::string_view embedded, const std::string& embeddedFile,
                    const char* what, std::string& text, std::string& file) {
    // A given path is final: if it cannot be read, the compiled-in copy does not step in for it.
    if (!path.empty()) {
      file = path;
      if (readFile(path, text)) return true;
      problems.push_back({Problem::Severity::Error, path, "", "", "cannot be read", "check the path"});
      return false;
    }
    if (game && !embedded.empty()) {
      file = embeddedFile;
      text = std::string(embedded);
      return true;
    }
    problems.push_back({Problem::Severity::Error, request.moviePath, "module", module,
                        std::string("has no compiled-in ") + what, std::string("give --") + what + " FILE"});
    return false;
  };
  std::string tablesText, puzzlesText;
  bool haveTables = source(request.tablesPath, game ? game->tables : "", game ? game->tablesFile : "", "tables",
                           tablesText, files.tables);
  bool havePuzzles = source(request.puzzlesPath, game ? game->puzzles : "", game ? game->puzzlesFile : "",
                            "puzzles", puzzlesText, files.puzzles);
  // Tested only after both calls, so one run reports both tables when neither can be had. The
  // parsing below waits in the same way.
  if (!haveTables || !havePuzzles) return problems;
  auto content = classic::parseClassicContent(tablesText, files.tables);
  if (!content) problems.push_back(loadProblem(files.tables, content.error(), "fix the row so that the tables parse"));
  auto puzzles = classic::patterns::parsePatternTable(puzzlesText, files.puzzles);
  if (!puzzles) problems.push_back(loadProblem(files.puzzles, puzzles.error(), "fix the row so that the table parses"));
  if (!content || !puzzles) return problems;

  // The classes the app would have: the module's, and the patterns of a table given here.
  ClassRegistry classes;
  if (game) {
    ModuleRegistry modules;
    game->registerModule(modules);
    // Copied out because `modules` ends with this block, and because the patterns below may be
    // added to the copy.
    classes = *modules.classesOf(module);
  } else {
    classic::registerClassicEngine(classes, std::make_shared<const classic::ClassicContent>(content.value()));
  }
  auto table = std::make_shared<const classic::patterns::PatternTable>(puzzles.value());
  // Comes after the module's own classes are in place. A module whose puzzle table was not
  // replaced keeps the patterns it registered itself.
  if (!game || !request.puzzlesPath.empty()) classic::patterns::registerPatternClasses(classes, table);

  // The parts hold plain pointers to locals of this function, so they are good only for the call
  // below.
  ClassicGameParts parts{movie.value().get(), &content.value(), table.get(), &classes, files};
  for (Problem& p : checkClassicGame(parts)) problems.push_back(std::move(p));
  return problems;
}

std::vector<Problem> validateSavingGame(const ValidateRequest& request, const SvgMeasure& measure) {
  std::vector<Problem> problems;
  auto movie = loadMovieFile(request.moviePath, measure);
  if (!movie) {
    problems.push_back(loadProblem(request.moviePath, movie.error(), "fix the movie so that it loads"));
    return problems;
  }
  GameFiles classicFiles;
  mapSymbolFiles(request.moviePath, classicFiles);
  SavingGameFiles files{request.moviePath, "", "", classicFiles.symbolFile};
  const std::string module = request.module.empty() ? movie.value()->module : request.module;
  const EmbeddedSavingGame* game = embeddedSavingGame(module);
  // There is no way on without a compiled-in game, even with both files given, since the classes
  // come from its registration.
  if (!game) {
    problems.push_back({Problem::Severity::Error, request.moviePath, "module", module, "is no saving game's module",
                        "check --module"});
    return problems;
  }
  auto source = [&](const std::string& path, std::string_view embedded, const std::string& embeddedFile,
                    std::string& text, std::string& file) {
    file = path.empty() ? embeddedFile : path;
    if (path.empty()) {
      text = std::string(embedded);
      return true;
    }
    if (readFile(path, text)) return true;
    problems.push_back({Problem::Severity::Error, path, "", "", "cannot be read", "check the path"});
    return false;
  };
  std::string rulesText, clipsText;
  // The rules come first, and if they cannot be read the clip table is not tried.
  if (!source(request.tablesPath, game->rules, game->rulesFile, rulesText, files.rules) ||
      !source(request.puzzlesPath, game->clips, game->clipsFile, clipsText, files.clips))
    return problems;
  auto rules = saving::parseSavingContent(rulesText, files.rules);
  if (!rules) problems.push_back(loadProblem(files.rules, rules.error(), "fix the row so that the rules parse"));
  auto clips = quenby::parseClipTable(clipsText, files.clips);
  if (!clips) problems.push_back(loadProblem(files.clips, clips.error(), "fix the row so that the table parses"));
  if (!rules || !clips) return problems;
  ModuleRegistry modules;
  game->registerModule(modules);
  // Held here through the check, since the parts take only a plain pointer from it.
  auto classes = modules.classesOf(module);
  SavingGameParts parts{movie.value().get(), &rules.value(), &clips.value(), classes.get(), files};
  for (Problem& p : checkSavingGame(parts)) problems.push_back(std::move(p));
  return problems;
}

// A module that is not a saving game's goes to the classic check, and so does an unknown one. The
// request is passed on unchanged, so the chosen check works out an empty module again from the
// loaded movie.
std::vector<Problem> validateGame(const ValidateRequest& request, const SvgMeasure& measure) {
  std::string module = request.module;
  if (module.empty()) {
    // Only the module is needed here; a movie that does not load is reported by either check.
    std::string text;
    if (readFile(request.moviePath, text)) {
      nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
      if (j.is_object() && j.contains("module") && j["module"].is_string()) module = j["module"].get<std::string>();
    }
  }
  return embeddedSavingGame(module) ? validateSavingGame(request, measure) : validateClassicGame(request, measure);
}

}  // namespace eq::tools
