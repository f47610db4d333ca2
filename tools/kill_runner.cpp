/*
 * Drives the app through a kill plan and gathers what a restart finds. The script is played up to
 * a moment, the app is killed, and a second session gets the lines that check the result. Both
 * sessions use one data folder, so what the second one restores must have been on disk at the
 * kill. A line that fails ends the run, with an error that names it.
 */
#include "tools/kill_runner.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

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

int secondsPlayed(AppSession& app) {
  Result<Reply> r = app.send("dump-store");
  if (!r || !r->ok || r->output.empty()) return -1;
  // With exceptions turned off, bad JSON gives a discarded value that is not an object, so it ends
  // as -1 too.
  nlohmann::json j = nlohmann::json::parse(r->output.back(), nullptr, false);
  // Only a saving game's store has a current label; the launcher counts seconds of its own.
  bool game = j.is_object() && j.contains("currentlabel") && j.contains("timeCount") && j["timeCount"].is_number();
  return game ? j["timeCount"].get<int>() : -1;
}

MomentRun runMoment(const AppCommand& cmd, const KillPlan& plan, const KillMoment& m, const std::string& dataFolder) {
  namespace fs = std::filesystem;
  MomentRun out;
  auto failed = [&out](Status s) {
    out.outcome = std::move(s);
    return out;
  };
  fs::remove_all(dataFolder);
  fs::create_directories(dataFolder);
  Result<std::unique_ptr<AppSession>> app = playUpTo(cmd, plan, m.line, dataFolder);
  if (!app) return failed(app.error());
  if (Status s = sendAll(*app.value(), m.first, m.name + " (first)"); !s) return failed(s);
  // Must be asked before the kill, while there is still an app to answer.
  out.secondsAtKill = secondsPlayed(*app.value());
  app.value()->kill();
  Result<std::unique_ptr<AppSession>> again = launch(cmd, dataFolder);
  if (!again) return failed(again.error());
  if (!m.fresh) {
    if (Status s = sendAll(*again.value(), plan.resume, "resume"); !s) return failed(s);
    out.secondsRestored = secondsPlayed(*again.value());
  }
  if (Status s = sendAll(*again.value(), m.then, m.name); !s) return failed(s);
  if (m.restFrom != std::string::npos) {
    std::vector<std::string> rest(plan.lines.begin() + static_cast<std::ptrdiff_t>(m.restFrom), plan.lines.end());
    std::string where = m.name + " (the rest of the script, from line " + std::to_string(m.restFrom + 1) + ")";
    if (Status s = sendAll(*again.value(), rest, where); !s) return failed(s);
  }
  // A bad exit code is recorded without returning, so the set-aside copies are still listed below.
  if (int code = again.value()->finish(); code != 0) out.outcome = Error{m.name, "the app ended with " + std::to_string(code)};
  for (const auto& entry : fs::directory_iterator(dataFolder)) {
    std::string name = entry.path().filename().string();
    if (name.find(".corrupt") != std::string::npos) out.setAside.push_back(name);
  }
  return out;
}

}  // namespace eq::tools
