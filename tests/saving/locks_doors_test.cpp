// Locks, doors and the switch door: clues taken when shown, answers, the press order,
// controls that stop listening once solved, and their state after a restart.
#include "tests/saving/saving_fixture.h"

namespace eq::saving::test {
namespace {

using ::testing::ElementsAre;

// Presses each button of `lock` the given number of times.
std::string presses(const std::string& lock, const std::vector<int>& counts) {
  // Buttons are named from 1 while the vector counts from 0, so {0, 2, 3, 1} gives two taps on b2,
  // three on b3 and one on b4. Each line ends in a newline, which lets callers append more driver
  // lines directly.
  std::string lines;
  for (size_t i = 0; i < counts.size(); ++i) {
    for (int k = 0; k < counts[i]; ++k) lines += "tap " + lock + ".b" + std::to_string(i + 1) + "\n";
  }
  return lines;
}

// Having the clue is not enough: lock 1 takes it up only when the view is shown, so zoom12 must be
// left and entered again.
TEST_F(SavingGame, ALockShownBeforeItsClueIgnoresItsButtonsUntilShownAgain) {
  newGame();
  take(26);
  run("tap zoom12");
  // The clue comes from board5 on the same view, while lock 1 is shown.
  dragSlotTo(1, "board5");
  run("wait 600\nexpect board5 label end");
  EXPECT_TRUE(data().seen_c[1]);
  // This is the right answer given too early. Button b2 stays on frame 1, and the wait shows that
  // no delayed opening follows.
  run(presses("lock1", {0, 2, 3, 1}) + "expect lock1.b2 frame 1\nwait 500\nexpect lock1 frame 1");
  run("expect lock1.sleep visible true\ntap downbtn\ntap zoom12\nexpect lock1.sleep visible false");
  run(presses("lock1", {0, 2, 3, 1}) + "expect lock1.b4 frame 2");
  EXPECT_TRUE(data().code_c[1]);
  // code_c is set by the last press, while the lock itself still stands on frame 1 and plays only
  // after a pause.
  run("expect lock1 frame 1\nwait 800\nexpect lock1 frame 10");
  // Solved: shown again, it stands open and its buttons do nothing.
  run("tap downbtn\ntap zoom12\nexpect lock1 frame 10");
}

TEST_F(SavingGame, ADigitWrapsFromItsLastFrameToTheFirst) {
  newGame();
  // The flag is set before the zoom because the lock looks at it when shown. Nine presses then
  // bring b1 round to frame 1.
  data().seen_c[1] = true;
  run("tap zoom12");
  run(presses("lock1", {9, 0, 0, 0}) + "expect lock1.b1 frame 1");
  EXPECT_FALSE(data().code_c[1]);
}

TEST_F(SavingGame, LockFiveIsJammedVisiblyByAWrongFirstPressUntilShownAgain) {
  newGame();
  run("tap main2\ntap zoom25");
  // The script waits for s1 before tapping hitmc. That tap sets both door 3 and the clue for lock
  // 5, which the lock picks up on the next zoom.
  run("tap switchdoor.m1\nwait 300\nexpect switchdoor label s1\ntap switchdoor.hitmc\nwait 400");
  EXPECT_TRUE(data().door[3]);
  EXPECT_TRUE(data().seen_c[5]);
  run("expect switchdoor frame 14");
  run("tap downbtn\ntap zoom25\nexpect lock5.jam visible false");
  double home = clip("lock5")->x();
  // The wrong press says so at once, and so does every press after it.
  run("tap lock5.b2\nexpect lock5.jam visible true\nexpect-sound jam playing\nframes 2");
  EXPECT_NE(clip("lock5")->x(), home) << "it shakes";
  // The right order 1, 2, 3, 4 fails here because the earlier wrong press still counts; showing
  // the view again clears it.
  run("wait 400\ntap lock5.b1\ntap lock5.b2\ntap lock5.b3\ntap lock5.b4\nexpect-sound jam playing\nwait 400");
  EXPECT_FALSE(data().code_c[5]);
  EXPECT_DOUBLE_EQ(clip("lock5")->x(), home) << "the shakes end where they began";
  run("tap downbtn\ntap zoom25\nexpect lock5.jam visible false");
  run("tap lock5.b1\ntap lock5.b2\ntap lock5.b3\nexpect lock5.jam visible false\ntap lock5.b4");
  EXPECT_TRUE(data().code_c[5]);
  run("wait 300\nexpect lock5 frame 6");
  // A fifth press replays nothing.
  run("tap lock5.b1\nexpect lock5 frame 6\nexpect-sound change stopped");
}

TEST_F(SavingGame, TheSwitchListensOnce) {
  newGame();
  // Two frames in, the switch is past its start but still moving, so a restart by the second tap
  // would show as a frame no higher than this one.
  run("tap main2\ntap zoom25\ntap switchdoor.m1\nframes 2");
  int frame = clip("switchdoor")->currentFrame();
  ASSERT_GT(frame, 2);
  run("tap switchdoor.m1");
  EXPECT_GT(clip("switchdoor")->currentFrame(), frame) << "a second tap must not restart the switch";
}

TEST_F(SavingGame, ADoorOpenedBeforeARestartShowsOpenAndTakesNoTap) {
  newGame();
  run("tap main2\ntap door1.hitmc\nwait 400\nexpect door1 frame 8");
  // A kill keeps only what is on disk, so one tick of the clock must pass to write the door out.
  wait(1000);
  killAndRestart();
  carryOn();
  run("expect gameMc label main2\nexpect door1 frame 8\nexpect item3.ob visible true");
  // Either outcome passes: the hit area is gone, or it is there without a hand cursor.
  EXPECT_FALSE(find("door1.hitmc") && find("door1.hitmc")->handCursor());
}

TEST_F(SavingGame, LockSevenTakesThePotAsItOpens) {
  newGame();
  data().seen_c[7] = true;
  // Item 1 goes first so that the pot, item 18, lands in slot 2; removing it must then leave slot
  // 1 alone.
  take(1);
  take(18);
  run("press mcContent.mcContainer.i2\nrelease\nexpect gameMc label iner2");
  run(presses("lock7", {0, 3, 2, 1}));
  EXPECT_TRUE(data().code_c[7]);
  EXPECT_THAT(stripItems(), ElementsAre(1, 18)) << "not before the lock's frame 2";
  run("wait 450");
  EXPECT_THAT(stripItems(), ElementsAre(1));
  run("wait 400\ntap closeBtn\nexpect gameMc label main1");
  EXPECT_FALSE(slotClip(2).visible()) << "no ghost pot in the strip";
}

TEST_F(SavingGame, LockSevenClosedDuringItsWaitStillTakesThePot) {
  newGame();
  data().seen_c[7] = true;
  take(18);
  run("press mcContent.mcContainer.i1\nrelease");
  // The window closes between the solving press and the lock's frame 2, so the pot is still in the
  // strip although code_c[7] is set. Opening the window again puts the lock on frame 10 and takes
  // the pot then.
  run(presses("lock7", {0, 3, 2, 1}) + "tap closeBtn\nwait 600\nexpect gameMc label main1");
  EXPECT_TRUE(data().code_c[7]);
  EXPECT_THAT(stripItems(), ElementsAre(18));
  run("press mcContent.mcContainer.i1\nrelease\nexpect gameMc label iner2\nexpect lock7 frame 10");
  EXPECT_THAT(stripItems(), ElementsAre());
  run("tap closeBtn");
  EXPECT_FALSE(slotClip(1).visible());
}

TEST_F(SavingGame, OnlyTheCloseButtonsLeaveAnOpenWindow) {
  newGame();
  take(27);
  run("press mcContent.mcContainer.i1\nrelease\nexpect gameMc label iner1");
  // Elsewhere a tap on main2 changes the scene, so this extra button would lead out of the window
  // if its name were still obeyed.
  auto stray = game().context()->create<Clip>("Btn");
  stray->setName("main2");
  stray->setPosition(200, 250);
  game().addChild(std::move(stray));
  run("tap 200 250\nexpect gameMc label iner1");
  take(28);
  run("tap closeBtn\nexpect gameMc label main1");
  EXPECT_THAT(stripItems(), ElementsAre(28)) << "star 27 leaves once star 28 is taken";
}

TEST_F(SavingGame, AWindowItemPressedInsideAWindowStartsADrag) {
  newGame();
  take(27);
  take(18);
  run("press mcContent.mcContainer.i2\nrelease\nexpect gameMc label iner2");
  // From a main scene, a press and release on slot 1 opens iner1 for item 27. With iner2 already
  // open, the same press only starts a drag.
  run("press mcContent.mcContainer.i1");
  EXPECT_TRUE(strip().clicked);
  run("release\nexpect gameMc label iner2");
}

TEST_F(SavingGame, OpeningAWindowClosesTheMap) {
  newGame();
  take(27);
  run("wait 300\ntap map_btn\nexpect map_mc frame 2");
  // Frame 1 is the closed map; mapVis has to go back to false with it, or clip and flag would
  // disagree.
  run("press mcContent.mcContainer.i1\nrelease\nexpect gameMc label iner1\nexpect map_mc frame 1");
  EXPECT_FALSE(game().mapVis);
}

}  // namespace
}  // namespace eq::saving::test
