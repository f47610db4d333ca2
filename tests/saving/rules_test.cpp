// Quenby's ordered drop rules on the mini movie: order and conditions, the shared item 2,
// the counted target, sets, inner windows and the end of the game.
#include "tests/saving/saving_fixture.h"

namespace eq::saving::test {
namespace {

using ::testing::ElementsAre;

TEST_F(SavingGame, ItemTwoOnBoardOneBeforeItemOneIsRefused) {
  newGame();
  take(1);
  take(2);
  run("tap zoom3");
  // Board1 takes item 2 only after item 1. A refusal must leave h[2] unset and the strip as it
  // was.
  dragSlotTo(2, "board1");
  EXPECT_FALSE(data().h[2]);
  EXPECT_THAT(stripItems(), ElementsAre(1, 2));
  EXPECT_TRUE(slotClip(2).visible());
  run("expect board1 frame 1");
  EXPECT_FALSE(slotClip(2).filters().empty()) << "a refusal is seen, not only heard";
}

TEST_F(SavingGame, ItemTwoServesTwoTargetsAndLeavesAfterTheSecond) {
  newGame();
  take(1);
  take(2);
  run("tap zoom3");
  dragSlotTo(1, "board1");
  run("wait 400\nexpect board1 label s1");
  EXPECT_THAT(stripItems(), ElementsAre(2));
  // Item 1 has left the strip and item 2 has moved up from slot 2, so slot 1 is dragged a second
  // time.
  dragSlotTo(1, "board1");
  EXPECT_TRUE(data().h[2]);
  // Placed and visible are separate: the slot stays taken while its clip is hidden, so the item
  // still belongs to the strip.
  EXPECT_TRUE(strip().placed(1));
  EXPECT_FALSE(slotClip(1).visible()) << "held while the target plays";
  run("wait 500\nexpect board1 label end");
  EXPECT_TRUE(slotClip(1).visible()) << "back: board6 still needs it";
  EXPECT_THAT(stripItems(), ElementsAre(2));
  run("tap downbtn\ntap zoom13");
  // The drop sets door[8] at once, but the item stays in the strip until the target reaches its
  // bookkeeping frame, which falls between the checks at 300 and 600 ms.
  dragSlotTo(1, "board6");
  EXPECT_TRUE(data().door[8]);
  run("wait 300");
  EXPECT_THAT(stripItems(), ElementsAre(2)) << "not before the bookkeeping frame";
  run("wait 300\nexpect board6 label end");
  EXPECT_THAT(stripItems(), ElementsAre());
  EXPECT_TRUE(data().seen_c[2]);
}

// The reverse order of the test above, with a kill between the two uses: that board1 still needs
// the item has to follow from the record.
TEST_F(SavingGame, ItemTwoUsedOnBoardSixFirstStaysForBoardOne) {
  newGame();
  take(1);
  take(2);
  run("tap zoom13");
  dragSlotTo(2, "board6");
  run("wait 700\nexpect board6 label end");
  EXPECT_THAT(stripItems(), ElementsAre(1, 2));
  wait(1000);  // one tick: the use is on disk
  killAndRestart();
  carryOn();  // a continued game between the two uses: item 2 there, visible
  EXPECT_THAT(stripItems(), ElementsAre(1, 2));
  EXPECT_TRUE(slotClip(2).visible());
  run("tap downbtn\ntap zoom3");
  dragSlotTo(1, "board1");
  run("wait 400");
  dragSlotTo(1, "board1");
  run("wait 600\nexpect board1 label end");
  EXPECT_THAT(stripItems(), ElementsAre());
}

TEST_F(SavingGame, TheCountedTargetCountsEachItemAndPlaysOnTheSecond) {
  newGame();
  take(7);
  take(8);
  run("tap zoom8");
  dragSlotTo(1, "board3");
  EXPECT_EQ(data().counter[0], 1);
  EXPECT_EQ(inMemory("bullcount"), Value(1));
  // One item counts 1 and shows b1, yet the target stays on frame 1 through the wait; it plays
  // after the second.
  run("expect board3.b1 visible true\nexpect board3.b2 visible false\nwait 400\nexpect board3 frame 1");
  dragSlotTo(1, "board3");
  run("expect board3.b2 visible true\nexpect board3 frame 1\nwait 600\nexpect board3 label end");
  EXPECT_TRUE(data().h[7] && data().h[8]);
  run("tap downbtn\ntap zoom8\nexpect board3 label end");
}

TEST_F(SavingGame, TheSetInTheInnerWindowArmsItsLockWhenComplete) {
  newGame();
  take(18);
  run("tap main2");
  // With the pot in slot 1, items 16 and 17 take slots 2 and 3. Once 16 is dropped, 17 moves up to
  // slot 2, hence the same slot in both drags.
  take(16);
  take(17);
  run("press mcContent.mcContainer.i1\nrelease\nexpect gameMc label iner2");
  dragSlotTo(2, "board12");
  run("expect board12.b16 visible true\nexpect board12.b17 visible false");
  EXPECT_FALSE(data().seen_c[7]);
  dragSlotTo(2, "board12");
  EXPECT_TRUE(data().seen_c[7]);
  run("expect board12 frame 1");
  // The record in memory already holds the flag under its own key before the window is shown
  // afresh.
  EXPECT_EQ(inMemory("seen_c7"), Value(true));
  // The window is shown afresh a moment later: the lid takes its clue without the pot
  // being closed and opened, and the card keeps both ingredients.
  run("expect lock7.sleep visible true\nwait 450\nexpect gameMc label iner2\nexpect lock7.sleep visible false");
  run("expect board12.b16 visible true\nexpect board12.b17 visible true");
  // The refreshed window still belongs to slot 1, the pot it was opened from.
  EXPECT_EQ(game().lastobj, "i1");
  // The same answer as in the lock tests, {0, 3, 2, 1}, now accepted without reopening the window.
  run("tap lock7.b2\ntap lock7.b2\ntap lock7.b2\ntap lock7.b3\ntap lock7.b3\ntap lock7.b4");
  EXPECT_TRUE(data().code_c[7]);
}

TEST_F(SavingGame, TheLastPieceAnywhereButItsTargetIsRefused) {
  newGame();
  take(29);
  run("tap zoom3");
  // Board11 accepts item 29, as the next test shows, so board1 must neither set h[29] nor take the
  // item out of the strip.
  dragSlotTo(1, "board1");
  EXPECT_FALSE(data().h[29]);
  EXPECT_THAT(stripItems(), ElementsAre(29));
}

TEST_F(SavingGame, TheEndClearsTheRecordShowsTheScoreAndPlaysAgain) {
  newGame();
  take(29);
  run("tap zoom35");
  dragSlotTo(1, "board11");
  // Input goes off with the drop and comes back shortly before the end scene; the next test uses
  // that gap.
  EXPECT_FALSE(game().pointerEnabled());
  run("wait 1500\nexpect gameMc label cong");
  EXPECT_TRUE(onDisk().empty());
  // The backup has to go as well: a start falls back to it when the main file is damaged, which
  // would bring a finished game back.
  EXPECT_FALSE(exists("crazysgs.record.json.bak"));
  // The time is read once here; the score, the clock text and the stopped clock are all checked
  // against it.
  int32_t seconds = data().timeCount;
  run("expect score_txt text " + std::to_string(GameMc::scoreFor(seconds)));
  run("expect time_txt text " + GameMc::clockText(seconds));
  wait(3000);
  EXPECT_EQ(data().timeCount, seconds) << "the clock stopped";
  run("tap playAgain\nexpect gameMc frame 1\nexpect continuebtn visible false");
  EXPECT_FALSE(data().h[29]);
  EXPECT_EQ(data().timeCount, 0);
  newGame();
  EXPECT_THAT(stripItems(), ElementsAre());
  EXPECT_TRUE(find("item29.ob")->visible());
  // The text starts as 0:0 and takes the two-digit form with the first tick.
  run("expect timeText text 0:0\nwait 1000\nexpect timeText text 00:01");
}

TEST_F(SavingGame, NothingStillOnItsWayWritesAfterTheEnd) {
  newGame();
  take(29);
  run("tap zoom35");
  dragSlotTo(1, "board11");
  run("wait 1250");  // input is on again; the end is 500 ms after the last frame
  ASSERT_EQ(label(), "zoom35");
  // This pick-up would set t[5] on landing, by which time the record has been cleared, so the end
  // must cancel its effect.
  ASSERT_TRUE(strip().clickFunction(5, "t5", false, "bull"));  // a pick-up in flight
  run("wait 800\nexpect gameMc label cong");
  EXPECT_FALSE(data().t[5]);
  EXPECT_TRUE(game().sharedobj.record()->values().empty());
  // Deactivation and a normal close are further chances to write; neither may bring the record
  // back.
  run("deactivate");
  EXPECT_TRUE(onDisk().empty());
  reopen();
  run("expect continuebtn visible false");
}

TEST_F(SavingGame, AGameLeftDuringTheLastAnimationEndsWhenContinued) {
  newGame();
  take(29);
  run("tap zoom35");
  dragSlotTo(1, "board11");
  // 1100 ms lies past the one-second tick and before the end, so h29 is on disk while the scene is
  // still zoom35.
  run("wait 1100");  // a tick wrote out the drop; the end is not there yet
  ASSERT_EQ(label(), "zoom35");
  ASSERT_EQ(diskValue("h29"), Value(true));
  killAndRestart();
  // Nothing is dropped after the restart: the saved state alone must put board11 at its end and
  // lead on to cong.
  carryOn();
  run("expect gameMc label zoom35\nexpect board11 label end\nwait 600\nexpect gameMc label cong");
  EXPECT_TRUE(onDisk().empty());
}

}  // namespace
}  // namespace eq::saving::test
