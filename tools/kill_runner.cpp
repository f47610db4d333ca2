#include "tools/kill_runner.h"

#include <algorithm>

namespace eq::tools {

Result<std::unique_ptr<AppSession>> launch(const AppCommand& cmd, const std::string& dataFolder,
                                           const std::string& errFile) {
  std::vector<std::string> args = cmd.args;
  args.insert(args.end(), {"--headless", "--script", "-", "--data", dataFolder});
  return AppSession::start(cmd.app, args, errFile);
}

Status sendAll(AppSession& app, const std::vector<std::string>& lines, const std::string& where) {
  for (size_t i = 0; i < lines.size(); ++i) {
    Result<Reply> r = app.send(lines[i]);
    if (!r) return Error{where + " line " + std::to_string(i + 1) + " \"" + lines[i] + "\"", r.error().reason};
    if (!r->ok) return Error{where + " line " + std::to_string(i + 1) + " \"" + lines[i] + "\"", r->error};
  }
  return okStatus();
}

Result<std::unique_ptr<AppSession>> playUpTo(const AppCommand& cmd, const KillPlan& plan, size_t upTo,
                                             const std::string& dataFolder, const std::string& errFile) {
  Result<std::unique_ptr<AppSession>> app = launch(cmd, dataFolder, errFile);
  if (!app) return app.error();
  for (size_t i = 0; i < upTo && i < plan.lines.size(); ++i) {
    if (std::find(plan.restarts.begin(), plan.restarts.end(), i) != plan.restarts.end()) {
      app.value()->kill();
      app = launch(cmd, dataFolder, errFile);
      if (!app) return app.error();
    }
    Result<Reply> r = app.value()->send(plan.lines[i]);
    std::string where = "plan line " + std::to_string(i + 1) + " \"" + plan.lines[i] + "\"";
    if (!r) return Error{where, r.error().reason};
    if (!r->ok) return Error{where, r->error};
  }
  return app;
}

}  // namespace eq::tools
