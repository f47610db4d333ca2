/*
 * Drives a TweenEngine by hand with explicit millisecond times, so results depend on the times
 * passed and not on a real clock. A test builds a TweenSpec, hands it to start() with a target,
 * then calls update() and reads the target's properties. Completion callbacks append names to a
 * shared log, which shows both whether a tween finished and in what order. Handles, groups and
 * target lifetimes are then used to end tweens early, and those must leave no entry in the log.
 */
#include "platform/tween/tween_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/leaves.h"

namespace eq {
namespace {

using P = TweenProperty;

// Leaves control point, delay, group and completion at their defaults; tests that need them set
// them on the returned spec before moving it into start().
TweenSpec spec(std::vector<std::pair<P, double>> to, TimeMs durationMs, Easing easing = Easing::Linear) {
  TweenSpec s;
  s.to = std::move(to);
  s.durationMs = durationMs;
  s.easing = easing;
  return s;
}

class TweenEngineTest : public ::testing::Test {
 protected:
  // A spec whose completion appends `name` to the log.
  TweenSpec logged(std::string name, std::vector<std::pair<P, double>> to, TimeMs durationMs) {
    TweenSpec s = spec(std::move(to), durationMs);
    s.onComplete = [this, name] { log_.push_back(name); };
    return s;
  }

  TweenEngine engine_;
  DisplayObject obj_;
  std::vector<std::string> log_;
};

TEST_F(TweenEngineTest, EasesToExactEndValuesAndCompletesOnce) {
  HitArea box(Rect::of(0, 0, 100, 50));
  // Start values come from the object itself: halfway, x is 10 + 100 * 0.5 = 60 and y is 20 - 40 *
  // 0.5 = 0.
  obj_.setPosition(10, 20);
  TweenHandle moving = engine_.start(obj_, logged("obj", {{P::X, 110}, {P::Y, -20}, {P::Alpha, 0.3}}, 100), 0);
  TweenSpec grow = logged("box", {{P::Width, 200}, {P::Height, 75}}, 100);
  grow.easing = Easing::QuadOut;
  engine_.start(box, std::move(grow), 0);
  EXPECT_TRUE(moving.active());

  engine_.update(50);
  EXPECT_DOUBLE_EQ(obj_.x(), 60);
  EXPECT_DOUBLE_EQ(obj_.y(), 0);
  EXPECT_DOUBLE_EQ(box.width(), 100 + 100 * 0.75);
  EXPECT_TRUE(log_.empty());

  // This update is 30 ms past the end, so progress must stop at 1. The plain EXPECT_EQ checks need
  // the end values to land exactly, with no rounding left from interpolation.
  engine_.update(130);
  EXPECT_EQ(obj_.x(), 110);
  EXPECT_EQ(obj_.y(), -20);
  EXPECT_EQ(obj_.alpha(), 0.3);
  EXPECT_DOUBLE_EQ(box.scaleX(), 2);  // width goes through the rescaling setter
  EXPECT_DOUBLE_EQ(box.scaleY(), 1.5);
  EXPECT_FALSE(moving.active());
  EXPECT_FALSE(engine_.busy());

  // A further update must not run the completions again.
  engine_.update(300);
  EXPECT_EQ(log_, (std::vector<std::string>{"obj", "box"}));
}

TEST_F(TweenEngineTest, ZeroDurationLandsAtNextUpdate) {
  engine_.start(obj_, logged("done", {{P::X, 5}}, 0), 0);
  // start() changes nothing on the target, even with no duration; the value arrives with the next
  // update, which may carry the same time as the start.
  EXPECT_EQ(obj_.x(), 0);
  EXPECT_TRUE(engine_.busy());
  engine_.update(0);
  EXPECT_EQ(obj_.x(), 5);
  EXPECT_EQ(log_, std::vector<std::string>{"done"});
}

TEST_F(TweenEngineTest, ControlPointBendsThePathAlongEasedProgress) {
  struct Case {
    Easing easing;
    Point expected;  // at half the duration, from (0,0) to (100,0) via (50,100)
  };
  // The path is a quadratic curve through eased progress p. Linear gives p = 0.5, so x = 0.5 * 50
  // + 0.25 * 100 = 50 and y = 0.5 * 100 = 50. QuadIn gives p = 0.25, so x = 0.375 * 50 + 0.0625 *
  // 100 = 25 and y = 0.375 * 100 = 37.5.
  for (const Case& c : {Case{Easing::Linear, {50, 50}}, Case{Easing::QuadIn, {25, 37.5}}}) {
    SCOPED_TRACE(easingName(c.easing));
    DisplayObject o;
    TweenSpec s = spec({{P::X, 100}, {P::Y, 0}}, 100, c.easing);
    s.control = Point{50, 100};
    // The second case starts at 0 again although the engine has already been updated to 100:
    // progress is measured from the start time passed in.
    engine_.start(o, std::move(s), 0);
    engine_.update(50);
    EXPECT_DOUBLE_EQ(o.x(), c.expected.x);
    EXPECT_DOUBLE_EQ(o.y(), c.expected.y);
    engine_.update(100);
    EXPECT_EQ(o.x(), 100);
    EXPECT_EQ(o.y(), 0);
  }
}

TEST_F(TweenEngineTest, NewerTweenTakesOverOnlyTheSharedProperty) {
  DisplayObject other;
  engine_.start(obj_, logged("xy", {{P::X, 100}, {P::Y, 100}}, 100), 0);
  TweenHandle fading = engine_.start(obj_, logged("fade", {{P::Alpha, 0}}, 100), 0);
  engine_.start(other, logged("other", {{P::X, 100}}, 100), 0);
  engine_.update(50);

  engine_.start(obj_, logged("x", {{P::X, 0}}, 100), 50);       // x from 50 back to 0
  engine_.start(obj_, logged("fade2", {{P::Alpha, 1}}, 50), 50);  // replaces "fade" entirely
  EXPECT_FALSE(fading.active());

  engine_.update(100);
  EXPECT_EQ(obj_.y(), 100);         // "xy" kept its y
  EXPECT_DOUBLE_EQ(obj_.x(), 25);   // x follows the newer tween
  EXPECT_EQ(obj_.alpha(), 1);
  EXPECT_EQ(other.x(), 100);        // same property on another object is untouched
  engine_.update(150);
  EXPECT_EQ(obj_.x(), 0);
  // "fade" is missing because it lost its one property, while "xy" still completes on the y it had
  // left. The first three finish in the update at 100 and are logged in start order.
  EXPECT_EQ(log_, (std::vector<std::string>{"xy", "other", "fade2", "x"}));
}

TEST_F(TweenEngineTest, CompletionCanChainOnTheSameProperty) {
  TweenSpec there = spec({{P::X, 100}}, 100);
  there.onComplete = [this] {
    TweenSpec back = logged("back", {{P::X, 0}}, 100);
    // Taken from 7, the tween would be over by 107 and x would be 0 at the next check; taken from
    // 100, it is halfway at 150.
    engine_.start(obj_, std::move(back), 7);  // begins at the update's time, not 7
  };
  engine_.start(obj_, std::move(there), 0);

  engine_.update(100);
  EXPECT_EQ(obj_.x(), 100);  // the new tween is not applied in the update that made it
  EXPECT_EQ(engine_.size(), 1u);
  engine_.update(150);
  EXPECT_DOUBLE_EQ(obj_.x(), 50);
  engine_.update(200);
  EXPECT_EQ(obj_.x(), 0);
  EXPECT_EQ(log_, std::vector<std::string>{"back"});
}

TEST_F(TweenEngineTest, CancelInsideCompletionSuppressesLaterCompletions) {
  TweenSpec first = logged("first", {{P::X, 1}}, 100);
  // Replaces the callback that logged() installed, so the name has to be pushed here as well.
  first.onComplete = [this] {
    log_.push_back("first");
    engine_.cancelGroup(9);
  };
  engine_.start(obj_, std::move(first), 0);
  TweenSpec second = logged("second", {{P::Y, 1}}, 50);
  second.group = 9;
  engine_.start(obj_, std::move(second), 0);
  engine_.start(obj_, logged("third", {{P::Alpha, 0}}, 80), 0);

  // The second tween ran out at 50 and the third at 80, but both are found finished in this
  // update. The first completion cancels group 9 before the second one's turn, so a pending
  // completion must be checked again just before it runs.
  engine_.update(100);  // all end together; completions run in start order
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "third"}));
}

TEST_F(TweenEngineTest, DestroyedTargetIsDroppedWithoutCompletion) {
  auto doomed = std::make_unique<DisplayObject>();
  engine_.start(*doomed, logged("doomed", {{P::X, 100}}, 100), 0);
  engine_.start(obj_, logged("survivor", {{P::X, 100}}, 100), 0);
  engine_.update(50);
  // The engine is not told of the destruction; it has to notice at the next update, before writing
  // to the target.
  doomed.reset();
  engine_.update(100);
  EXPECT_EQ(log_, std::vector<std::string>{"survivor"});
  EXPECT_FALSE(engine_.busy());
}

TEST_F(TweenEngineTest, DiscardedTargetIsNeverTouched) {
  TweenHandle h = engine_.start(obj_, logged("gone", {{P::X, 100}}, 100), 0);
  engine_.update(50);
  obj_.revokeLiveness();  // what discard() does while the memory lives on
  engine_.update(100);
  EXPECT_DOUBLE_EQ(obj_.x(), 50);
  EXPECT_FALSE(h.active());

  // A target already revoked is refused at the start. With zero duration, an accepted tween would
  // have set x to 0 at the next update.
  TweenHandle late = engine_.start(obj_, logged("late", {{P::X, 0}}, 0), 100);
  EXPECT_FALSE(late.active());
  engine_.update(200);
  EXPECT_EQ(obj_.x(), 50);
  EXPECT_TRUE(log_.empty());
}

TEST_F(TweenEngineTest, CancellingStopsInPlaceWithoutCompletion) {
  DisplayObject a, b;
  // Two tweens share target a but not a group, so cancelling group 1 must stop x at 50 and let y
  // run to 100.
  TweenSpec inGroup = logged("group1", {{P::X, 100}}, 100);
  inGroup.group = 1;
  engine_.start(a, std::move(inGroup), 0);
  TweenSpec ungrouped = logged("group0", {{P::Y, 100}}, 100);
  engine_.start(a, std::move(ungrouped), 0);
  engine_.start(b, logged("b", {{P::X, 100}}, 100), 0);
  TweenHandle own = engine_.start(obj_, logged("own", {{P::X, 100}}, 100), 0);
  engine_.update(50);

  engine_.cancelGroup(1);
  engine_.cancelGroup(0);  // not a group: nothing happens
  engine_.cancelFor(&b);
  own.cancel();
  EXPECT_FALSE(own.active());
  engine_.update(100);
  EXPECT_DOUBLE_EQ(a.x(), 50);
  EXPECT_DOUBLE_EQ(b.x(), 50);
  EXPECT_DOUBLE_EQ(obj_.x(), 50);
  EXPECT_EQ(a.y(), 100);
  EXPECT_EQ(log_, std::vector<std::string>{"group0"});
}

TEST(TweenHandleTest, SafeAfterTheEngineIsGone) {
  DisplayObject o;
  TweenHandle h;
  EXPECT_FALSE(h.active());
  {
    TweenEngine engine;
    h = engine.start(o, spec({{P::X, 1}}, 100), 0);
    EXPECT_TRUE(h.active());
  }
  EXPECT_FALSE(h.active());
  h.cancel();
}

TEST_F(TweenEngineTest, DelayedTweenReadsAndClaimsWhenTheDelayEnds) {
  TweenHandle older = engine_.start(obj_, logged("older", {{P::X, 40}}, 100), 0);
  TweenSpec later = logged("later", {{P::X, 100}}, 100);
  later.delayMs = 100;
  engine_.start(obj_, std::move(later), 0);

  engine_.update(50);
  EXPECT_DOUBLE_EQ(obj_.x(), 20);  // still the older tween's during the delay
  EXPECT_TRUE(older.active());

  // This one update covers the older tween's end at 100 and 50 ms of the delayed one. The start
  // value is 40, read when the delay ends; had it been read at start(), x would be 50 here and not
  // 70. Time also counts from 100, not from this update.
  engine_.update(150);  // the older one hands over at its end, then the delayed one begins
  EXPECT_DOUBLE_EQ(obj_.x(), 40 + 60 * 0.5);
  engine_.update(200);
  EXPECT_EQ(obj_.x(), 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"older", "later"}));
}

TEST_F(TweenEngineTest, DelayedTweenTakesAPropertyStillBeingAnimated) {
  engine_.start(obj_, logged("slow", {{P::X, 1000}}, 1000), 0);
  TweenSpec later = logged("later", {{P::X, 0}}, 100);
  later.delayMs = 100;
  engine_.start(obj_, std::move(later), 0);

  // The slow tween has brought x to 100 by now, so the delayed one runs from 100 to 0 and is at 50
  // after half its time. The slow one loses its only property and never logs a completion.
  engine_.update(100);  // begins here, from where the slow tween left x
  EXPECT_DOUBLE_EQ(obj_.x(), 100);
  engine_.update(150);
  EXPECT_DOUBLE_EQ(obj_.x(), 50);
  engine_.update(1000);
  EXPECT_EQ(obj_.x(), 0);
  EXPECT_EQ(log_, std::vector<std::string>{"later"});
}

}  // namespace
}  // namespace eq
