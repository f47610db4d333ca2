// Quenby's real movie, through the launcher, killed (SIGKILL) at chosen moments of its
// walkthrough and started again (kill/quenby.kill.eqs): what Continue restores, that the
// clock lost at most a second, and that the game still plays to its end. One test a moment.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tools/kill_runner.h"

namespace eq::tools {
namespace {

namespace fs = std::filesystem;

const KillPlan& plan() {
  static const KillPlan kPlan = [] {
    Result<KillPlan> p = loadKillPlan(EQ_QUENBY_KILL_PLAN);
    return p ? p.value() : KillPlan{};
  }();
  return kPlan;
}

std::vector<std::string> momentNames() {
  std::vector<std::string> out;
  for (const KillMoment& m : plan().moments) out.push_back(m.name);
  return out;
}

class QuenbyKill : public testing::TestWithParam<std::string> {};

TEST(QuenbyKillPlan, Loads) {
  Result<KillPlan> p = loadKillPlan(EQ_QUENBY_KILL_PLAN);
  ASSERT_TRUE(p) << p.error().message();
  EXPECT_GE(p->moments.size(), 8u);
}

TEST_P(QuenbyKill, ComesBack) {
  const KillMoment* m = nullptr;
  for (const KillMoment& k : plan().moments) m = k.name == GetParam() ? &k : m;
  ASSERT_NE(m, nullptr);
  AppCommand launcher{EQ_APP, {}};
  const std::string folder = test::makeTempFolder("quenby_kill");
  ASSERT_FALSE(folder.empty());
  MomentRun run = runMoment(launcher, plan(), *m, (fs::path(folder) / m->name).string());
  EXPECT_TRUE(run.outcome) << run.outcome.error().message();
  EXPECT_TRUE(run.setAside.empty());
  if (!m->fresh && run.secondsAtKill >= 0) {
    // The resume itself waits a little, so one tick may follow the restore.
    EXPECT_GE(run.secondsRestored, run.secondsAtKill - 1) << "more than a second of play lost";
    EXPECT_LE(run.secondsRestored, run.secondsAtKill + 1);
  }
  if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuenbyKill, testing::ValuesIn(momentNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param;
                           for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

}  // namespace
}  // namespace eq::tools
