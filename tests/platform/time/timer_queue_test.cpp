#include "platform/time/timer_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eq {
namespace {

using Fired = std::vector<std::string>;

class TimerQueueTest : public ::testing::Test {
 protected:
  std::function<void()> note(std::string name) {
    return [this, name] { fired_.push_back(name + "@" + std::to_string(static_cast<int>(now_))); };
  }
  void runTo(TimeMs t) {
    now_ = t;
    q_.runDue(t);
  }
  TimerQueue q_;
  TimeMs now_ = 0;
  Fired fired_;
};

TEST_F(TimerQueueTest, DueOrderWithTiesInCreationOrder) {
  q_.once(0, 30, note("c"));
  q_.once(0, 10, note("a"));
  q_.once(5, 5, note("b"));  // due 10 as well, made after "a"
  q_.once(0, 0, note("zero"));  // clamped to 1 ms
  q_.once(0, 40, note("late"));
  EXPECT_EQ(q_.nextDue(), 1);
  runTo(0);
  EXPECT_TRUE(fired_.empty());
  runTo(30);
  EXPECT_EQ(fired_, (Fired{"zero@30", "a@30", "b@30", "c@30"}));
  EXPECT_EQ(q_.size(), 1u);
  EXPECT_EQ(q_.nextDue(), 40);
}

TEST_F(TimerQueueTest, OneShotCancelAndActive) {
  TimerHandle h = q_.once(0, 10, note("x"));
  TimerHandle copy = h;
  EXPECT_TRUE(h.active());
  copy.cancel();
  EXPECT_FALSE(h.active());
  runTo(20);
  EXPECT_TRUE(fired_.empty());
  TimerHandle fires = q_.once(20, 10, note("y"));
  runTo(30);
  EXPECT_FALSE(fires.active());  // one-shots end when they fire
  fires.cancel();                // harmless afterwards
  EXPECT_TRUE(TimerHandle().active() == false);
  EXPECT_EQ(q_.nextDue(), -1);
}

TEST_F(TimerQueueTest, IntervalChecksLateStayOnTheOriginalGrid) {
  q_.every(0, 100, note("tick"));
  runTo(130);
  EXPECT_EQ(q_.nextDue(), 200);
  runTo(260);
  EXPECT_EQ(q_.nextDue(), 300);
  runTo(299);
  runTo(350);
  EXPECT_EQ(fired_, (Fired{"tick@130", "tick@260", "tick@350"}));
  EXPECT_EQ(q_.nextDue(), 400);
  // Late by several ticks but under the stall limit: the owed ticks all run.
  fired_.clear();
  runTo(830);
  EXPECT_EQ(fired_.size(), 5u);
  EXPECT_EQ(q_.nextDue(), 900);
}

TEST_F(TimerQueueTest, StallFiresOnceAndSkipsOwedTicksKeepingPhase) {
  q_.every(0, 100, note("tick"));
  q_.once(0, 250, note("once"));
  runTo(5050);  // suspended for five seconds
  EXPECT_EQ(fired_, (Fired{"tick@5050", "once@5050"}));
  EXPECT_EQ(q_.nextDue(), 5100);
  runTo(5100);
  EXPECT_EQ(fired_.size(), 3u);
  EXPECT_EQ(q_.nextDue(), 5200);

  q_.setStallLimit(50);
  fired_.clear();
  runTo(5290);  // 90 ms late: over the new limit
  EXPECT_EQ(fired_, (Fired{"tick@5290"}));
  EXPECT_EQ(q_.nextDue(), 5300);
}

TEST_F(TimerQueueTest, CancelFromInsideItsOwnCallbackAndOfOthers) {
  TimerHandle self, victim;
  int runs = 0;
  self = q_.every(0, 10, [&] {
    ++runs;
    self.cancel();
    victim.cancel();  // due at the same time, made later
  });
  victim = q_.every(0, 10, note("victim"));
  runTo(100);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(fired_.empty());
  EXPECT_EQ(q_.size(), 0u);

  // Timers made inside a callback run in the same call only when already due.
  q_.once(100, 5, [&] {
    q_.once(now_, 0, note("inner"));
    fired_.push_back("outer");
  });
  runTo(200);
  EXPECT_EQ(fired_, (Fired{"outer"}));
  runTo(202);
  EXPECT_EQ(fired_, (Fired{"outer", "inner@202"}));
}

TEST_F(TimerQueueTest, GroupCancelAndOwnerLifetime) {
  q_.once(0, 10, note("g1a"), 1);
  q_.every(0, 10, note("g1b"), 1);
  q_.once(0, 10, note("g2"), 2);
  q_.once(0, 10, note("free"));
  q_.cancelGroup(0);  // group 0 means none: nothing cancelled
  q_.cancelGroup(1);
  auto owner = std::make_unique<Tracked>();
  TimerHandle owned = q_.every(0, 10, note("owned"), 0, owner.get());
  Tracked revoked;
  q_.once(0, 10, note("revoked"), 0, &revoked);
  revoked.revokeLiveness();
  runTo(10);
  EXPECT_EQ(fired_, (Fired{"g2@10", "free@10", "owned@10"}));
  owner.reset();
  EXPECT_FALSE(owned.active());  // it can never fire again
  runTo(20);
  EXPECT_EQ(fired_.size(), 3u);
  EXPECT_EQ(q_.size(), 0u);  // dead owners' timers are dropped, not kept
}

TEST(TimerHandleTest, SafeAfterTheQueueIsGone) {
  TimerHandle h;
  {
    TimerQueue q;
    h = q.every(0, 10, [] {});
    EXPECT_TRUE(h.active());
  }
  EXPECT_FALSE(h.active());
  h.cancel();
}

}  // namespace
}  // namespace eq
