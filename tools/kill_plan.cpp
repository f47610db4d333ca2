/*
 * Turns a text of script lines and "#@ " marks into a KillPlan, stopping at the first error with
 * its place and line number. A plan either holds its own lines, where a kill falls where its mark
 * stands, or names a script file, where each kill is found by the text of the line before it.
 * Marks are read top to bottom, and first, then and rest-from belong to the latest kill.
 */
#include "tools/kill_plan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eq::tools {

namespace {

// The trailing space counts: "#@kill" is no mark but an ordinary line starting with '#'. The
// parser cuts these three characters off by number.
constexpr const char* kMark = "#@ ";

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    // Without this, a file with CRLF endings would fail the exact comparison in findLine.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

bool readText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// The first line equal to `text` at or after `from`; npos when none.
size_t findLine(const std::vector<std::string>& lines, const std::string& text, size_t from) {
  for (size_t i = from; i < lines.size(); ++i) {
    if (lines[i] == text) return i;
  }
  return std::string::npos;
}

Result<KillPlan> parse(std::string_view text, const std::string& where, const std::string& folder) {
  KillPlan plan;
  bool marksAScript = false;
  size_t cursor = 0;  // in a marked script: where the last mark stands
  int number = 0;
  for (const std::string& line : splitLines(text)) {
    ++number;
    std::string at = where + ":" + std::to_string(number);
    if (line.rfind(kMark, 0) != 0) {
      if (marksAScript && !line.empty() && line[0] != '#') return Error{at, "a plan that marks a script holds no lines of its own"};
      if (!marksAScript) plan.lines.push_back(line);
      continue;
    }
    std::string rest = line.substr(3);
    std::string word = rest.substr(0, rest.find(' '));
    std::string arg = rest.size() > word.size() ? rest.substr(word.size() + 1) : "";
    if (word == "script") {
      // Only comments and blanks may precede the script mark, because the loaded lines replace
      // whatever was collected.
      bool onlyComments = std::all_of(plan.lines.begin(), plan.lines.end(),
                                      [](const std::string& l) { return l.empty() || l[0] == '#'; });
      if (!onlyComments || marksAScript || !plan.moments.empty()) return Error{at, "\"#@ script\" comes first, once"};
      std::string text2;
      // The script is looked up from the plan's folder; an absolute path replaces that folder.
      std::string path = (std::filesystem::path(folder) / arg).string();
      if (!readText(path, text2)) return Error{at, "cannot read the script " + path};
      plan.lines = splitLines(text2);
      marksAScript = true;
    } else if (word == "resume") {
      plan.resume.push_back(arg);
    } else if (word == "kill") {
      if (arg.empty()) return Error{at, "\"#@ kill\" needs the moment's name"};
      KillMoment m;
      m.name = arg.substr(0, arg.find(' '));
      std::string more = arg.size() > m.name.size() ? arg.substr(m.name.size() + 1) : "";
      // For "#@ kill door fresh after tap 3" the name is "door", fresh is set, and "after tap 3"
      // is left for the search below.
      if (more == "fresh" || more.rfind("fresh ", 0) == 0) {
        m.fresh = true;
        more = more.size() > 6 ? more.substr(6) : "";
      }
      if (marksAScript) {
        if (more.rfind("after ", 0) != 0) return Error{at, "in a marked script, say where: \"#@ kill NAME after LINE\""};
        size_t found = findLine(plan.lines, more.substr(6), cursor);
        if (found == std::string::npos) return Error{at, "no line \"" + more.substr(6) + "\" in the script past the last mark"};
        // Lines before this index come before the kill: a match at index 4 gives 5. The next
        // search starts there, so kills must follow script order and a repeated line can be
        // matched again further down.
        cursor = found + 1;
      } else if (!more.empty()) {
        return Error{at, "unknown word \"" + more + "\" after the moment's name"};
      } else {
        cursor = plan.lines.size();
      }
      m.line = cursor;
      plan.moments.push_back(m);
    } else if (word == "first" || word == "then" || word == "rest-from") {
      if (plan.moments.empty()) return Error{at, "\"#@ " + word + "\" before any \"#@ kill\""};
      KillMoment& m = plan.moments.back();
      if (word == "first") m.first.push_back(arg);
      if (word == "then") m.then.push_back(arg);
      if (word == "rest-from") {
        // In a plan with its own lines, only those between the kill and this mark can match, since
        // later ones are not read yet.
        m.restFrom = findLine(plan.lines, arg, m.line);
        if (m.restFrom == std::string::npos) return Error{at, "no line \"" + arg + "\" in the script past the mark"};
      }
    } else if (word == "restart") {
      plan.restarts.push_back(plan.lines.size());
    } else {
      return Error{at, "unknown mark \"#@ " + word + "\" (script, resume, kill, first, then, rest-from or restart)"};
    }
  }
  return plan;
}

}  // namespace

Result<KillPlan> parseKillPlan(std::string_view text, const std::string& where) {
  // The label used in messages also supplies the base folder for a script mark; a bare file name
  // leaves it relative to the working directory.
  return parse(text, where, std::filesystem::path(where).parent_path().string());
}

Result<KillPlan> loadKillPlan(const std::string& path) {
  std::string text;
  if (!readText(path, text)) return Error{path, "cannot be read"};
  return parseKillPlan(text, path);
}

}  // namespace eq::tools
