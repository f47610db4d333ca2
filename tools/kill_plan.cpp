#include "tools/kill_plan.h"

#include <sstream>

namespace eq::tools {

Result<KillPlan> parseKillPlan(std::string_view text, const std::string& where) {
  KillPlan plan;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  const std::string mark = "#@ ";
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(mark, 0) != 0) {
      plan.lines.push_back(line);
      continue;
    }
    std::string rest = line.substr(mark.size());
    std::string word = rest.substr(0, rest.find(' '));
    std::string arg = rest.size() > word.size() ? rest.substr(word.size() + 1) : "";
    std::string at = where + ":" + std::to_string(number);
    if (word == "resume") {
      plan.resume.push_back(arg);
    } else if (word == "kill") {
      if (arg.empty()) return Error{at, "\"#@ kill\" needs the moment's name"};
      KillMoment m;
      m.name = arg.substr(0, arg.find(' '));
      m.fresh = arg.find(" fresh") != std::string::npos;
      m.line = plan.lines.size();
      plan.moments.push_back(m);
    } else if (word == "restart") {
      plan.restarts.push_back(plan.lines.size());
    } else if (word == "then") {
      if (plan.moments.empty()) return Error{at, "\"#@ then\" before any \"#@ kill\""};
      plan.moments.back().then.push_back(arg);
    } else {
      return Error{at, "unknown mark \"#@ " + word + "\" (resume, kill, then or restart)"};
    }
  }
  return plan;
}

}  // namespace eq::tools
