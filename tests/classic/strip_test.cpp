#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "mini_game.h"
#include "platform/display/stage.h"

namespace eq::classic::test {
namespace {

TEST_F(MiniGame, TakingFliesTheItemIntoTheFirstSlot) {
  play();
  tap("hit1");
  tap("bell1");
  EXPECT_TRUE(var().flag("bell1Taken"));
  EXPECT_FALSE(game().pointerEnabled());  // locked while it flies
  wait(600);
  EXPECT_TRUE(game().pointerEnabled());
  take("bell2");
  ASSERT_EQ(strip().invArr.size(), 2u);
  DisplayObject* newest = find("invMc.mc.bell2");
  DisplayObject* older = find("invMc.mc.bell1");
  ASSERT_NE(newest, nullptr);
  EXPECT_DOUBLE_EQ(newest->x(), 100);
  EXPECT_DOUBLE_EQ(older->x(), 200);
  EXPECT_NEAR(newest->width(), 50, 1e-9);
  EXPECT_DOUBLE_EQ(newest->alpha(), 1);
  EXPECT_TRUE(newest->filters().empty());
  // Coming back: the view hides what was taken.
  tap("back_btn");
  tap("hit1");
  EXPECT_FALSE(game().childByName("bell1")->visible());
  EXPECT_TRUE(game().childByName("paper1")->visible());
}

TEST_F(MiniGame, CountedTargetTakesPartsThenPlays) {
  play();
  tap("hit1");
  take("bell1");
  take("bell2");
  tap("back_btn");
  tap("hit2");
  ASSERT_EQ(view(), "p7");
  Point on = centre("anim1");
  drag(centre("invMc.mc.bell1"), on);
  EXPECT_TRUE(playing("drop"));
  EXPECT_TRUE(var().flag("bell1Hitted"));
  EXPECT_EQ(var().counter("hittedNum1"), 1);
  EXPECT_EQ(clip("anim1.bell1")->currentFrame(), 2);
  EXPECT_EQ(clip("anim1")->currentFrame(), 1);
  ASSERT_EQ(strip().invArr.size(), 1u);
  drag(centre("invMc.mc.bell2"), on);
  EXPECT_EQ(var().counter("hittedNum1"), 2);
  EXPECT_GE(clip("anim1")->currentFrame(), 2);  // at the threshold the target plays
  EXPECT_TRUE(strip().invArr.empty());
}

// Items are used in close-ups: one dropped in a room on the hotspot of the close-up that
// takes it is refused with words saying so; one dropped on a hotspot whose close-up does
// not take it is refused with the sound alone.
TEST_F(MiniGame, ItemDroppedOnTheRoomHotspotOfItsTargetSaysToLookCloser) {
  play();
  tap("hit1");
  take("bell1");
  tap("back_btn");
  ASSERT_EQ(view(), "p1");
  drag(centre("invMc.mc.bell1"), centre("hit1"));
  EXPECT_TRUE(playing("dropfail"));
  EXPECT_FALSE(find("lookMc")->visible());
  wait(600);
  drag(centre("invMc.mc.bell1"), centre("hit2"));
  EXPECT_FALSE(var().flag("bell1Hitted"));
  EXPECT_TRUE(find("lookMc")->visible());
  EXPECT_EQ(dynamic_cast<TextField*>(find("lookMc.txt"))->text(), "Look closer to use it there.");
}

// Drops refused and accepted by the Drop-target row's conditions.
TEST_F(MiniGame, DropConditions) {
  play();
  tap("hit1");
  take("bell1");
  tap("back_btn");
  DisplayObject* bell = find("invMc.mc.bell1");
  Point slot = centre("invMc.mc.bell1");
  // Another view with a clip of the same name: no row there.
  tap("right_btn");
  tap("hit4");
  ASSERT_EQ(view(), "p9");
  drag(slot, centre("anim1"));
  EXPECT_TRUE(playing("dropfail"));
  EXPECT_FALSE(var().flag("bell1Hitted"));
  EXPECT_EQ(bell->parent(), find("invMc.mc"));
  EXPECT_DOUBLE_EQ(bell->x(), 100);
  // The target while it plays refuses.
  game().gotoView("p7");
  clip("anim1")->gotoAndPlay(2);
  drag(slot, centre("anim1"));
  EXPECT_FALSE(var().flag("bell1Hitted"));
  // Back on its first frame: a box that only touches the target's corner is accepted,
  // one that misses by a pixel is not. The item's origin follows the pointer.
  game().gotoView("p1");
  game().gotoView("p7");
  Rect target = find("anim1")->boundsIn(nullptr);
  double size = bell->width();
  drag(slot, {target.x - size - 1, target.y - size - 1});
  EXPECT_FALSE(var().flag("bell1Hitted"));
  drag(slot, {target.x - size, target.y - size});
  EXPECT_TRUE(var().flag("bell1Hitted"));
  EXPECT_TRUE(strip().invArr.empty());
}

// Besides "dropfail", the item shakes in its slot under a red glow, then rests at home.
TEST_F(MiniGame, RefusedDropShakesTheItemRedInItsSlot) {
  play();
  tap("hit1");
  take("bell1");
  DisplayObject* bell = find("invMc.mc.bell1");
  drag(centre("invMc.mc.bell1"), {400, 100});
  EXPECT_TRUE(playing("dropfail"));
  ASSERT_EQ(bell->filters().size(), 1u);
  EXPECT_EQ(std::get<GlowFilter>(bell->filters()[0]), strip().refusedGlow);
  double furthest = 0;
  for (int i = 0; i < 6; ++i) {
    rt_->frame();
    furthest = std::max(furthest, std::abs(bell->x() - 100));
  }
  EXPECT_GT(furthest, 2);
  EXPECT_LE(furthest, InventoryStrip::kShakePx);
  wait(InventoryStrip::kShakeMs);
  EXPECT_DOUBLE_EQ(bell->x(), 100);
  EXPECT_TRUE(bell->filters().empty());
}

// The limits, and the arrows' look at them: an arrow that can take the row no further
// looks spent, so the player sees which way items lie hidden.
TEST_F(MiniGame, ScrollLimitsFollowTheItemCount) {
  play();
  const double spent = InventoryStrip::kSpentArrowAlpha;
  auto alpha = [this](const char* arrow) { return find(std::string("invMc.") + arrow)->alpha(); };
  struct Case {
    int items;
    double limit;
  } cases[] = {{0, 0}, {3, 0}, {6, 0}, {7, -100}, {9, -300}};
  int have = 0;
  for (const Case& c : cases) {
    giveItems(c.items, have + 1);
    have = c.items;
    const bool scrolls = c.limit < 0;
    EXPECT_DOUBLE_EQ(alpha("Lbtn"), scrolls ? 1 : spent) << c.items << " items, at the start";
    EXPECT_DOUBLE_EQ(alpha("Rbtn"), spent) << c.items << " items, at the start";
    rt_->rt().pointerMove(centre("invMc.Lbtn"));
    wait(3000);
    EXPECT_DOUBLE_EQ(strip().invMc1Vx, c.limit) << c.items;
    EXPECT_NEAR(find("invMc.mc")->x(), c.limit, 0.5) << c.items;
    rt_->rt().pointerMove({400, 300});
    rt_->frame();
    EXPECT_DOUBLE_EQ(alpha("Lbtn"), spent) << c.items << " items, the oldest shown";
    EXPECT_DOUBLE_EQ(alpha("Rbtn"), scrolls ? 1 : spent) << c.items << " items, the oldest shown";
    rt_->rt().pointerMove(centre("invMc.Rbtn"));
    wait(2000);
    EXPECT_DOUBLE_EQ(strip().invMc1Vx, 0) << c.items;
    rt_->rt().pointerMove({400, 300});
    rt_->frame();
  }
}

// The window shows the slots in view whole (the art's wider window is fitted); what lies
// outside it is neither seen nor pressed, and the row rests on whole slots.
TEST_F(MiniGame, StripShowsWholeSlotsOnly) {
  play();
  Rect window = find("invMc.mask")->boundsIn(find("invMc"));
  EXPECT_DOUBLE_EQ(window.x, 75);
  EXPECT_DOUBLE_EQ(window.w, 600);
  giveItems(7);
  Point seventh = centre("invMc.mc.i1");  // the oldest, in slot 7, past the window
  ASSERT_GT(seventh.x, window.right());
  rt_->rt().pointerDown(seventh);
  rt_->frame();
  EXPECT_FALSE(strip().draged);
  rt_->rt().pointerUp(seventh);
  rt_->frame();
  rt_->rt().pointerDown(centre("invMc.mc.i2"));  // slot 6, inside
  rt_->frame();
  EXPECT_TRUE(strip().draged);
  rt_->rt().pointerUp({400, 100});
  wait(400);
  // A short touch on an arrow moves one whole slot, and a long one stops on a slot.
  rt_->rt().pointerMove(centre("invMc.Lbtn"));
  rt_->frames(2);
  rt_->rt().pointerLeave();
  wait(1000);
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, -100);
  EXPECT_NEAR(find("invMc.mc")->x(), -100, 0.5);
  rt_->rt().pointerMove(centre("invMc.Rbtn"));
  rt_->frames(3);
  rt_->rt().pointerLeave();
  wait(1000);
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, 0);
}

// One notch toward the player shows one older slot, as Lbtn does; a smooth wheel's
// fractions add up; the scroll limits hold.
TEST_F(MiniGame, WheelOverTheStripScrollsASlotANotch) {
  play();
  giveItems(8);
  Point over = centre("invMc.mc.i5");
  rt_->rt().pointerWheel(over, 1);
  rt_->frame();
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, -100);
  for (int i = 0; i < 3; ++i) rt_->rt().pointerWheel(over, 0.5);
  rt_->frame();
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, -200);
  rt_->rt().pointerWheel(over, 5);
  rt_->frame();
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, -200);  // eight items, six in view
  rt_->rt().pointerWheel(over, -9.5);
  rt_->frame();
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, 0);
  rt_->rt().pointerWheel({400, 200}, 1);  // over the view, not the strip
  rt_->frame();
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, 0);
}

TEST_F(MiniGame, RemovalWhileScrolledPullsBackLater) {
  play();
  giveItems(9);
  rt_->rt().pointerMove(centre("invMc.Lbtn"));
  wait(2000);
  rt_->rt().pointerMove({400, 300});
  ASSERT_DOUBLE_EQ(strip().invMc1Vx, -300);
  // i9 is the newest (slot 1); the older ones close the gap.
  game().remove_inv_item("i9");
  ASSERT_EQ(strip().invArr.size(), 8u);
  EXPECT_DOUBLE_EQ(strip().invArr.front().vx, 800);
  EXPECT_DOUBLE_EQ(strip().invArr.back().vx, 100);
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, -300);
  wait(540);
  EXPECT_DOUBLE_EQ(strip().invMc1Vx, -200);
  // The oldest leaves: nobody moves.
  game().remove_inv_item("i1");
  EXPECT_DOUBLE_EQ(strip().invArr.front().vx, 700);
  EXPECT_DOUBLE_EQ(strip().invArr.back().vx, 100);
  game().remove_inv_item("nothing");
  EXPECT_EQ(strip().invArr.size(), 7u);
}

TEST_F(MiniGame, PointerLeavingDuringADragReturnsTheItemSilently) {
  play();
  tap("hit1");
  take("bell1");
  DisplayObject* bell = find("invMc.mc.bell1");
  rt_->rt().pointerDown(centre("invMc.mc.bell1"));
  rt_->frame();
  ASSERT_TRUE(strip().draged);
  // While dragged it is out of the row: removal by name finds nothing.
  game().remove_inv_item("bell1");
  EXPECT_EQ(strip().invArr.size(), 1u);
  rt_->rt().pointerMove({400, 100});
  rt_->frame();
  rt_->rt().pointerLeave();
  rt_->frame();
  EXPECT_FALSE(strip().draged);
  EXPECT_EQ(bell->parent(), find("invMc.mc"));
  EXPECT_DOUBLE_EQ(bell->x(), 100);
  EXPECT_DOUBLE_EQ(bell->y(), 0);
  EXPECT_FALSE(playing("drop"));
  EXPECT_FALSE(playing("dropfail"));
  EXPECT_EQ(rt_->rt().stage().dragged(), nullptr);
}

TEST_F(MiniGame, InputLockStopsGameControlsButNotTheTouchEffect) {
  play();
  tap("hit1");
  take("bell1");
  tap("back_btn");
  ASSERT_EQ(view(), "p1");
  game().mouse_disable_fun();
  tap("hit1");
  tap("right_btn");
  EXPECT_EQ(view(), "p1");
  rt_->rt().pointerDown(centre("invMc.mc.bell1"));
  rt_->frame();
  EXPECT_FALSE(strip().draged);
  EXPECT_GE(clip("effect_mc")->currentFrame(), 2);
  rt_->rt().pointerUp(centre("invMc.mc.bell1"));
  rt_->frame();
  game().mouse_enable_fun();
  tap("hit1");
  EXPECT_EQ(view(), "p6");
}

TEST_F(MiniGame, GameOverEmptiesTheStrip) {
  play();
  tap("hit1");
  take("bell1");
  game().goverFunc();
  EXPECT_TRUE(strip().invArr.empty());
  EXPECT_TRUE(game().gameEnd);
  Stage& st = rt_->rt().stage();
  EXPECT_FALSE(st.hasBindingsFor(EventType::EnterFrame));
}

}  // namespace
}  // namespace eq::classic::test
