#pragma once
// A kill plan: a driver script that plays a game, with marks for the moments at which the
// app is to be killed and what a restart must then find. The marks are comments, so the
// plan also runs as an ordinary script.
//
//   #@ resume tap continuebtn        lines that reach Continue after a restart (any number)
//   tap item1.ob
//   wait 200
//   #@ kill mid-flight               kill here, after the lines above
//   #@ then expect-store t1 false    lines run after the restart and the resume lines
//
// A moment without a continued game ("right after New game") names its own resume:
//   #@ kill after-new-game fresh     "fresh" (before any "after"): no resume lines before "then"
// and the player may close the app on the way:
//   #@ restart                       kill and start again here, then go on with the lines
//
// A plan may mark another script instead of holding its own lines, so that a game's
// walkthrough serves as it is:
//   #@ script ../scripts/walkthrough.eqs
//   #@ kill loft after tap zoom9      after the first line "tap zoom9" past the last mark
//   #@ first wait 1100               lines run only on the way to this kill
//   #@ then expect gameMc label zoom9
//   #@ rest-from tap downbtn         then the script on from its first such line past the mark
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace eq::tools {

struct KillMoment {
  std::string name;
  size_t line = 0;                  // lines [0, line) run before the kill
  bool fresh = false;               // no resume lines before `then`
  std::vector<std::string> first;   // run after those lines, before the kill
  std::vector<std::string> then;
  size_t restFrom = std::string::npos;  // then the lines [restFrom, end)
};

struct KillPlan {
  std::vector<std::string> lines;   // the script, marks left out
  std::vector<size_t> restarts;     // the app starts again before these lines
  std::vector<std::string> resume;
  std::vector<KillMoment> moments;
};

// A script a plan marks is read relative to the folder of `where` (the plan's path).
Result<KillPlan> parseKillPlan(std::string_view text, const std::string& where);
Result<KillPlan> loadKillPlan(const std::string& path);

}  // namespace eq::tools
