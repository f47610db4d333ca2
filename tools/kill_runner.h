#pragma once
// Playing a kill plan through the real app: starting it headless on a data folder,
// running the plan's lines (with its restarts) up to a moment, and what comes after a kill.
#include <memory>
#include <string>
#include <vector>

#include "tools/app_session.h"
#include "tools/kill_plan.h"

namespace eq::tools {

struct AppCommand {
  std::string app;                // the escape-quartet binary
  std::vector<std::string> args;  // e.g. --movie MiniSaving --assets DIR; the data folder is added
};

// The app on `dataFolder`, reading driver lines from its input; its log goes to `errFile`.
Result<std::unique_ptr<AppSession>> launch(const AppCommand& cmd, const std::string& dataFolder,
                                           const std::string& errFile = "");

// Sends each line and wants "ok"; the error names the line.
Status sendAll(AppSession& app, const std::vector<std::string>& lines, const std::string& where);

// Runs the plan's lines [0, upTo) in a fresh app, starting it again where the plan says.
// Returns the app still running, for the caller to kill.
Result<std::unique_ptr<AppSession>> playUpTo(const AppCommand& cmd, const KillPlan& plan, size_t upTo,
                                             const std::string& dataFolder, const std::string& errFile = "");

// What one moment of a plan checks, through the real app, in a fresh `dataFolder`.
struct MomentRun {
  Status outcome = okStatus();  // the first line that failed, or the app that did not start
  int secondsAtKill = -1;       // the game's clock at the kill (-1: no game)
  int secondsRestored = -1;     // what Continue brought back (-1: not continued)
  std::vector<std::string> setAside;  // record copies set aside as unreadable
};
MomentRun runMoment(const AppCommand& cmd, const KillPlan& plan, const KillMoment& moment,
                    const std::string& dataFolder);

// The seconds played, from the running saving game's store (-1 when none is running).
int secondsPlayed(AppSession& app);

}  // namespace eq::tools
