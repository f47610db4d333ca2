// The real app killed (SIGKILL) at chosen moments of the mini saving game and started
// again: what Continue restores, that the clock lost at most a second, and that the game
// can still be finished. The moments and their checks are in kill/mini.kill.eqs; one test
// a moment.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tools/kill_runner.h"

namespace eq::tools {
namespace {

namespace fs = std::filesystem;

const AppCommand kMini{EQ_APP, {"--movie", "MiniSaving", "--assets", EQ_SAVING_MOVIES}};

const KillPlan& plan() {
  static const KillPlan kPlan = [] {
    Result<KillPlan> p = loadKillPlan(EQ_SAVING_KILL_PLAN);
    return p ? p.value() : KillPlan{};
  }();
  return kPlan;
}

std::vector<std::string> momentNames() {
  std::vector<std::string> out;
  for (const KillMoment& m : plan().moments) out.push_back(m.name);
  return out;
}

class MiniKill : public testing::TestWithParam<std::string> {};

TEST_P(MiniKill, ComesBackAndCanBeFinished) {
  const KillMoment* m = nullptr;
  for (const KillMoment& k : plan().moments) m = k.name == GetParam() ? &k : m;
  ASSERT_NE(m, nullptr);
  const std::string folder = test::makeTempFolder("kill_and_continue");
  ASSERT_FALSE(folder.empty());
  MomentRun run = runMoment(kMini, plan(), *m, (fs::path(folder) / m->name).string());
  EXPECT_TRUE(run.outcome) << run.outcome.error().message();
  EXPECT_TRUE(run.setAside.empty());
  if (!m->fresh && run.secondsAtKill >= 0) {
    // The resume itself waits a little, so one tick may follow the restore.
    EXPECT_GE(run.secondsRestored, run.secondsAtKill - 1) << "more than a second of play lost";
    EXPECT_LE(run.secondsRestored, run.secondsAtKill + 1);
  }
  if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Moments, MiniKill, testing::ValuesIn(momentNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param;
                           for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

TEST(MiniKillPlan, LoadsAndRunsWholeAsAScript) {
  Result<KillPlan> p = loadKillPlan(EQ_SAVING_KILL_PLAN);
  ASSERT_TRUE(p) << p.error().message();
  EXPECT_GE(p->moments.size(), 8u);
  const std::string data = test::makeTempFolder("kill_plan_whole");
  ASSERT_FALSE(data.empty());
  Result<std::unique_ptr<AppSession>> app = playUpTo(kMini, p.value(), p->lines.size(), data);
  ASSERT_TRUE(app) << app.error().message();
  EXPECT_EQ(app.value()->finish(), 0);
  if (!HasFailure()) fs::remove_all(data);
}

}  // namespace
}  // namespace eq::tools
