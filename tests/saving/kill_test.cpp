// The real app killed (SIGKILL) at chosen moments of the mini saving game and started
// again: what Continue restores, and that the game can still be finished. The moments and
// their checks are in kill/mini.kill.eqs.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/kill_runner.h"

namespace eq::tools {
namespace {

namespace fs = std::filesystem;

// The seconds played, from the running game's store.
int secondsPlayed(AppSession& app) {
  Result<Reply> r = app.send("dump-store");
  if (!r || !r->ok || r->output.empty()) return -1;
  nlohmann::json j = nlohmann::json::parse(r->output.back(), nullptr, false);
  return j.is_object() && j.contains("timeCount") ? j["timeCount"].get<int>() : -1;
}

KillPlan readPlan(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  Result<KillPlan> plan = parseKillPlan(text.str(), path);
  if (!plan) throw std::runtime_error(plan.error().message());
  return plan.value();
}

TEST(KillAndContinue, EveryMomentOfTheMiniGameComesBackAndCanBeFinished) {
  KillPlan plan = readPlan(EQ_SAVING_KILL_PLAN);
  ASSERT_GE(plan.moments.size(), 8u);
  AppCommand cmd{EQ_APP, {"--movie", "MiniSaving", "--assets", EQ_SAVING_MOVIES}};
  fs::path root = fs::path(testing::TempDir()) / "kill_and_continue";
  for (const KillMoment& m : plan.moments) {
    SCOPED_TRACE("moment " + m.name);
    fs::path data = root / m.name;
    fs::remove_all(data);
    fs::create_directories(data);
    Result<std::unique_ptr<AppSession>> app = playUpTo(cmd, plan, m.line, data.string());
    ASSERT_TRUE(app) << app.error().message();
    int shown = secondsPlayed(*app.value());
    app.value()->kill();
    Result<std::unique_ptr<AppSession>> again = launch(cmd, data.string());
    ASSERT_TRUE(again) << again.error().message();
    if (!m.fresh) {
      Status resumed = sendAll(*again.value(), plan.resume, "resume");
      ASSERT_TRUE(resumed) << resumed.error().message();
      int restored = secondsPlayed(*again.value());
      // The resume waited a little; what counts is what the record held.
      EXPECT_GE(restored, shown - 1) << "more than a second of play lost";
      EXPECT_LE(restored, shown + 1);
    }
    Status checked = sendAll(*again.value(), m.then, m.name);
    EXPECT_TRUE(checked) << checked.error().message();
    EXPECT_EQ(again.value()->finish(), 0);
    for (const auto& entry : fs::directory_iterator(data)) {
      EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos) << entry.path();
    }
  }
}

TEST(KillAndContinue, ThePlanRunsWholeAsAScript) {
  KillPlan plan = readPlan(EQ_SAVING_KILL_PLAN);
  AppCommand cmd{EQ_APP, {"--movie", "MiniSaving", "--assets", EQ_SAVING_MOVIES}};
  fs::path data = fs::path(testing::TempDir()) / "kill_plan_whole";
  fs::remove_all(data);
  fs::create_directories(data);
  Result<std::unique_ptr<AppSession>> app = playUpTo(cmd, plan, plan.lines.size(), data.string());
  ASSERT_TRUE(app) << app.error().message();
  EXPECT_EQ(app.value()->finish(), 0);
}

}  // namespace
}  // namespace eq::tools
