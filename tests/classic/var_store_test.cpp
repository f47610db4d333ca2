/*
 * Checks Var by itself, without a game: what resetVar clears, how names not given to the
 * constructor are refused, and when watchers are called. The second test turns the log's stderr
 * output off while it uses an unknown name and must turn it on again, since that static setting
 * outlives the test.
 */
#include "classic/var_store.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace eq::classic {
namespace {

TEST(VarStore, ResetVarClearsEveryFieldButCframe) {
  Var v({"bell1Taken", "bell1Hitted", "clueseen1", "coloropen1"}, {"hittedNum1", "hittedNum2"});
  for (const char* flag : {"bell1Taken", "bell1Hitted", "clueseen1", "coloropen1"}) v.setFlag(flag);
  v.setCounter("hittedNum1", 3);
  v.addToCounter("hittedNum2");
  v.Pause = true;
  v.gameScore = 800;
  v.cframe = "p6";
  v.resetVar();
  for (const char* flag : {"bell1Taken", "bell1Hitted", "clueseen1", "coloropen1"}) EXPECT_FALSE(v.flag(flag)) << flag;
  EXPECT_EQ(v.counter("hittedNum1"), 0);
  EXPECT_EQ(v.counter("hittedNum2"), 0);
  EXPECT_FALSE(v.Pause);
  EXPECT_EQ(v.gameScore, 0);
  EXPECT_EQ(v.cframe, "p6");  // always written before it is read
}

TEST(VarStore, UnknownNamesAreNeverMadeAndWatchersHearChangesWhileTheyLive) {
  Log::setStderrEnabled(false);
  Var v({"clueseen1"}, {"hittedNum1"});
  v.setFlag("clueseen7");
  EXPECT_FALSE(v.has("clueseen7"));
  Value out;
  EXPECT_FALSE(v.readField("clueseen7", out));
  int heard = 0;
  {
    Tracked owner;
    v.watch(owner, [&] { ++heard; });
    v.setFlag("clueseen1");
    v.setFlag("clueseen1");  // no change, nothing to hear
    v.addToCounter("hittedNum1");
    // The reset clears a flag and a counter but is heard once: flag, counter and reset make three
    // calls.
    v.resetVar();
    EXPECT_EQ(heard, 3);
  }
  v.setFlag("clueseen1");
  EXPECT_EQ(heard, 3);  // its owner is gone
  Log::setStderrEnabled(true);
}

}  // namespace
}  // namespace eq::classic
