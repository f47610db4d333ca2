// The tick: what it counts, when the wait clip plays and when it preloads, and pausing.
#include <set>

#include "tests/launcher/launcher_fixture.h"

namespace eq::test {
namespace {

class TickTest : public LauncherFixture {};

TEST_F(TickTest, FirstTickComesOneSecondAfterTheFirstFrame) {
  start();
  EXPECT_EQ(timeCount(), 0);
  advance(999);
  EXPECT_EQ(timeCount(), 0);
  advance(1);
  EXPECT_EQ(timeCount(), 1);
}

// Over 600 running seconds: the wait clip starts at 40 and at the multiples of 300, and
// the tick preloads at the other multiples of 60, never both at once.
TEST_F(TickTest, ScheduleOverTenRunningMinutes) {
  start();
  newAdCalls();
  std::set<int> waits, preloads;
  while (timeCount() < 600) {
    if (pause().paused()) {
      tap("back_btn");
      continue;
    }
    int before = timeCount();
    bool idleBefore = wait().idle();
    advanceTo(rt().nextTimerTime());
    if (timeCount() == before) continue;
    if (idleBefore && !wait().idle()) waits.insert(timeCount());
    for (const std::string& call : newAdCalls()) {
      if (call.rfind("loadInterstitial", 0) == 0) preloads.insert(timeCount());
    }
  }
  EXPECT_EQ(waits, (std::set<int>{40, 300, 600}));
  EXPECT_EQ(preloads, (std::set<int>{60, 120, 180, 240, 360, 420, 480, 540}));
}

// The wait clip started at 40 shows a ready interstitial at its frame 42, pauses the app
// at its frame 49 and is idle after; the count then holds until the player resumes.
TEST_F(TickTest, WaitClipShowsThenPauses) {
  start();
  runToCount(40);
  ASSERT_FALSE(wait().idle());
  newAdCalls();
  int shownAt = 0, pausedAt = 0;
  for (int i = 0; i < 60 && !wait().idle(); ++i) {
    int waitFrame = wait().currentFrame();
    bool pausedBefore = pause().paused();
    frame();
    if (!shownAt && !newAdCalls().empty()) shownAt = wait().currentFrame();
    if (!pausedBefore && pause().paused()) pausedAt = waitFrame + 1;
  }
  EXPECT_EQ(shownAt, 42);
  EXPECT_EQ(pausedAt, 49);
  EXPECT_TRUE(wait().idle());
  EXPECT_EQ(ads_.calls.back(), "showPendingInterstitial");
  int held = timeCount();
  advance(10000);
  EXPECT_EQ(timeCount(), held);
}

TEST_F(TickTest, DeactivationPausesAtOnceAndSilences) {
  start();
  advance(3000);
  ChannelId sound = playLongSound();
  rt().deactivate();
  frame();
  EXPECT_TRUE(pause().paused());
  EXPECT_FALSE(rt().mixer().isPlaying(sound));
  EXPECT_EQ(device_.idleMode, IdleMode::Normal);
  advance(5000);
  EXPECT_EQ(timeCount(), 3);
}

// Activation alone only wakes the screen; back_btn (or Escape) resumes, and the next
// tick counts one, however long the pause was.
TEST_F(TickTest, OnlyThePlayerResumesAndNoTicksAreOwed) {
  struct Case {
    const char* name;
    bool byKey;
  };
  for (const Case& c : {Case{"back_btn", false}, Case{"Escape", true}}) {
    SCOPED_TRACE(c.name);
    start();
    runToCount(59);
    rt().deactivate();
    frame();
    suspend(3600 * 1000);
    rt().activate();
    frame();
    EXPECT_EQ(device_.idleMode, IdleMode::KeepAwake);
    advance(5000);
    EXPECT_TRUE(pause().paused());
    EXPECT_EQ(timeCount(), 59);
    newAdCalls();
    if (c.byKey) {
      EXPECT_TRUE(main().resumeFromKey());
    } else {
      tap("back_btn");
    }
    EXPECT_FALSE(pause().paused());
    EXPECT_FALSE(main().resumeFromKey());  // running: nothing to resume
    advanceTo(rt().nextTimerTime());
    EXPECT_EQ(timeCount(), 60);
    EXPECT_EQ(newAdCalls(), (std::vector<std::string>{"loadInterstitial(inter-test,false)"}));
  }
}

// A deactivation during the wait sequence pauses at once; the wait clip plays on, shows
// the interstitial and pauses the already paused panel again.
TEST_F(TickTest, DeactivationDuringTheWaitSequence) {
  start();
  runToCount(40);
  frames(10);
  rt().deactivate();
  frame();
  ASSERT_TRUE(pause().paused());
  newAdCalls();
  frames(45);
  EXPECT_TRUE(wait().idle());
  EXPECT_TRUE(pause().paused());
  EXPECT_EQ(newAdCalls(), (std::vector<std::string>{"interstitialReady?", "showPendingInterstitial"}));
  EXPECT_EQ(timeCount(), 40);
}

// The setting timedPauseWithoutAds off leaves the timed pause out only where no ad
// service is on; the pause on deactivation is the same either way.
TEST_F(TickTest, TimedPauseOffOnlyWithoutAnAdService) {
  struct Case {
    const char* name;
    bool serviceOn, setting, pauses;
  } const cases[] = {
      {"no service, setting on (the default)", false, true, true},
      {"no service, setting off", false, false, false},
      {"service on, setting off", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_.isSupported = c.serviceOn;
    settings_.timedPauseWithoutAds = c.setting;
    start();
    std::set<int> waits;
    while (timeCount() < 600) {
      advanceTo(rt().nextTimerTime());
      if (wait().idle()) continue;
      waits.insert(timeCount());
      while (!wait().idle()) frame();
      EXPECT_TRUE(pause().paused());
      tap("back_btn");
    }
    EXPECT_EQ(waits, c.pauses ? (std::set<int>{40, 300, 600}) : std::set<int>{});
    rt().deactivate();
    frame();
    EXPECT_TRUE(pause().paused());
  }
}

}  // namespace
}  // namespace eq::test
