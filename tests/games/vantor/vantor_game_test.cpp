// Vantor's own uses of the engine, on its real movie: the hammer held on any frame, the
// item view of the carriage clock, refused drops, and the door's lock re-entered.
#include <gtest/gtest.h>

#include "tests/games/vantor/vantor_game.h"

namespace eq::test {
namespace {

TEST_F(VantorGame, HammerIsTakenOnWhateverFrameTheAutomatonShowsAndHoldsItOnFrame32) {
  for (int spun : {0, 7, 19}) {
    SCOPED_TRACE(spun);
    var().resetVar();
    game().gotoView("title");
    frames(2);
    play();
    give("hammer1");
    enter("p9");
    frames(spun);
    const int showing = clip("anim1")->currentFrame();
    EXPECT_TRUE(clip("anim1")->isPlaying());
    EXPECT_FALSE(var().flag("clueseen2"));
    drag("invMc.mc.hammer1", "anim1");
    EXPECT_TRUE(var().flag("hammer1Hitted")) << "refused on frame " << showing;
    EXPECT_FALSE(inStrip("hammer1"));
    EXPECT_EQ(clip("anim1")->currentFrame(), 32);
    EXPECT_TRUE(var().flag("clueseen2"));
    for (int visit = 0; visit < 2; ++visit) {
      enter("p1");
      var().setFlag("clueseen2", false);  // the held frame sets it again on every entry
      enter("p9");
      frames(10);
      EXPECT_EQ(clip("anim1")->currentFrame(), 32);
      EXPECT_FALSE(clip("anim1")->isPlaying());
      EXPECT_TRUE(var().flag("clueseen2"));
    }
  }
}

TEST_F(VantorGame, SmallBellIsRefusedEverywhereButTheCarriageClock) {
  play();
  give("bell1");
  const std::pair<const char*, const char*> targets[] = {
      {"p9", "anim1"}, {"p21", "anim5"}, {"p23", "anim6"}, {"p30", "anim9"}, {"p31", "anim10"}};
  for (const auto& [where, target] : targets) {
    SCOPED_TRACE(where);
    enter(where);
    drag("invMc.mc.bell1", target);
    EXPECT_TRUE(inStrip("bell1"));
    EXPECT_FALSE(var().flag("bell1Hitted"));
    EXPECT_TRUE(playing("dropfail"));
    wait(400);
  }
}

TEST_F(VantorGame, CarriageClockViewGivesBackItsClockUntilItsGearIsTaken) {
  play();
  give("bell1");
  give("bell2");
  enter("p30");
  // Pressing the clock in the strip opens its item view; it cannot go on its own cradle.
  tap("invMc.mc.bell2");
  ASSERT_EQ(view(), "p33");
  EXPECT_EQ(var().cframe.value_or(""), "p30");
  EXPECT_FALSE(var().flag("bell2Hitted"));
  drag("invMc.mc.bell1", "board");
  EXPECT_TRUE(var().flag("bell1Hitted"));
  wait(1400);
  EXPECT_EQ(clip("board")->currentFrame(), 30);
  EXPECT_TRUE(find("board.circle4")->visible());
  // Closed without the gear: the clock shows in the strip again; the gear is offered again.
  tap("closebtn");
  EXPECT_EQ(view(), "p30");
  ASSERT_TRUE(inStrip("bell2"));
  EXPECT_TRUE(find("invMc.mc.bell2")->visible());
  tap("invMc.mc.bell2");
  ASSERT_EQ(view(), "p33");
  EXPECT_EQ(clip("board")->currentFrame(), 30);
  EXPECT_TRUE(find("board.glint")->visible());
  tap("board.circle4");
  wait(600);
  EXPECT_TRUE(var().flag("circle4Taken"));
  EXPECT_FALSE(find("board.glint")->visible());  // no sparkle stays where the gear lay
  // Closed after taking it: the clock leaves the strip for good.
  tap("closebtn");
  EXPECT_EQ(view(), "p30");
  EXPECT_FALSE(inStrip("bell2"));
  EXPECT_TRUE(inStrip("circle4"));
}

TEST_F(VantorGame, DoorLockFedWithTheDoubleKeyIsSetUpAfreshOnEveryEntryAndSolvedEndsTheGame) {
  play();
  give("double1");
  enter("p31");
  EXPECT_EQ(clip("anim10")->currentFrame(), 1);
  drag("invMc.mc.double1", "anim10");
  ASSERT_TRUE(var().flag("double1Hitted"));
  EXPECT_EQ(clip("anim10")->currentFrame(), 2);
  tap("anim10.b1");  // b1 slides into the free a10
  wait(400);
  EXPECT_EQ(puzzle("anim10")->tokenSlot("b1"), 10);
  enter("p3");
  enter("p31");
  auto* ring = puzzle("anim10");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->currentFrame(), 2);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(ring->tokenSlot("b" + std::to_string(k)), k);
  EXPECT_DOUBLE_EQ(find("anim10.b1")->x(), find("anim10.a1")->x());
  EXPECT_EQ(ring->slotVal(10), 0);

  // Solved: the door's last frame, and the end 300 ms later, on this entry and the next.
  var().setFlag("wood1Hitted");
  enter("p3");
  enter("p31");
  EXPECT_EQ(clip("anim10")->currentFrame(), 24);
  wait(200);
  EXPECT_EQ(view(), "p31");
  wait(150);
  EXPECT_EQ(view(), "gover");
}

TEST_F(VantorGame, DrumCabinetStaysShutUntilTheHammerHasStoppedTheAutomaton) {
  play();
  auto setCode = [&] {
    press("lock.d1", 2);
    press("lock.d2", 8);
    press("lock.d3", 6);
  };
  enter("p7");
  setCode();
  EXPECT_FALSE(var().flag("coloropen2"));
  EXPECT_EQ(clip("lock")->currentFrame(), 1);
  give("hammer1");
  enter("p9");
  drag("invMc.mc.hammer1", "anim1");
  enter("p1");
  enter("p7");
  EXPECT_EQ(clip("lock.d2")->currentFrame(), 1);  // a new visit starts the drums on 1
  setCode();
  EXPECT_TRUE(var().flag("coloropen2"));
}

// The walls show their close-ups' clips small: each comes back in the state the flags
// leave it, and a reward waiting in one is only a picture there, never taken from the room.
TEST_F(VantorGame, WallsShowWhatWasOpenedFedAndTakenAndTakeNothingThemselves) {
  play();
  EXPECT_EQ(clip("drumCabinet")->currentFrame(), 1) << "under its padlock";
  enter("p2");
  EXPECT_EQ(clip("anim3")->currentFrame(), 1);
  for (const char* rect : {"rect1Hitted", "rect2Hitted", "rect3Hitted", "rect4Hitted"}) var().setFlag(rect);
  var().setCounter("hittedNum1", 4);
  var().setFlag("hammer1Hitted");
  var().setFlag("double1Hitted");
  var().setFlag("coloropen2");
  enter("p1");
  EXPECT_EQ(clip("anim1")->currentFrame(), 32);
  EXPECT_FALSE(clip("anim1")->isPlaying());
  EXPECT_EQ(clip("drumCabinet")->currentFrame(), 3) << "open on its plaque";
  var().setFlag("rect2Taken");
  enter("p3");
  EXPECT_EQ(clip("anim10")->currentFrame(), 2) << "the door's ring set up";
  enter("p1");
  EXPECT_EQ(clip("drumCabinet")->currentFrame(), 4) << "open and emptied";
  enter("p2");
  Clip* clock = clip("anim3");
  EXPECT_EQ(clock->currentFrame(), lastFrame(*clock));
  ASSERT_TRUE(find("anim3.round1")->visible());
  // A tap on the waiting weight reaches the hotspot under the picture, not the weight.
  tap("anim3.round1");
  EXPECT_EQ(view(), "p15");
  EXPECT_FALSE(var().flag("round1Taken"));
  EXPECT_FALSE(inStrip("round1"));
  var().setFlag("round1Taken");
  enter("p2");
  EXPECT_FALSE(find("anim3.round1")->visible());
}

}  // namespace
}  // namespace eq::test
