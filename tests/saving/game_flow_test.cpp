// The saving game's frame: title, new game and continue, the clock and its write-outs,
// scene entries, the router, the map, pause and mute, the end and play again.
#include "tests/saving/saving_fixture.h"

namespace eq::saving::test {
namespace {

using ::testing::ElementsAre;

TEST_F(SavingGame, FirstRunOffersOnlyANewGameThatStartsInMain1) {
  run("expect gameMc frame 1\nexpect playbtn visible true\nexpect continuebtn visible false");
  newGame();
  EXPECT_EQ(label(), "main1");
  // The text before the first counted second is unpadded; from the first tick on, the clock shows
  // two digits in both places.
  run("expect timeText text 0:0");
  EXPECT_THAT(data().bgpush_arr, ElementsAre(Value(""), Value("main1")));
  EXPECT_EQ(inMemory("bgpush_arr"), Value(data().bgpush_arr));
  EXPECT_EQ(inMemory("labelname"), Value("main1"));
  EXPECT_EQ(inMemory("saved"), Value("saved"));
}

// A tick writes the record first and counts afterwards. The first tick stores a record with no
// timeCount and moves the count to 1; the second stores 1 and moves it to 2.
TEST_F(SavingGame, TheClockWritesOutFirstSoTheStoredSecondsTrailByOne) {
  newGame();
  wait(1000);
  run("expect timeText text 00:01");
  EXPECT_EQ(diskValue("saved"), Value("saved")) << "the scene entry made it present";
  EXPECT_EQ(diskValue("timeCount"), Value()) << "written out before the first second was counted";
  wait(1000);
  run("expect timeText text 00:02");
  EXPECT_EQ(diskValue("timeCount"), Value(1));
  EXPECT_EQ(diskValue("saved"), Value("saved"));
  EXPECT_EQ(data().timeCount, 2);
}

TEST_F(SavingGame, ContinueIsOfferedExactlyWhenASavedGameIsThereAndResumesIt) {
  newGame();
  run("tap main2\nexpect gameMc label main2\ntap zoom4\nexpect gameMc label zoom4");
  wait(2000);
  reopen();
  run("expect continuebtn visible true");
  carryOn();
  EXPECT_EQ(label(), "zoom4");
  run("tap downbtn\nexpect gameMc label main2");
  // Ticks alone would have left 1 on disk after two seconds, so the 2 here depends on the write
  // made at unload.
  EXPECT_EQ(data().timeCount, 2) << "the unload wrote the last second out";
  run("expect timeText text 00:02");
  wait(1000);
  run("expect timeText text 00:03");
}

TEST_F(SavingGame, NewGameClearsTheRecordAtOnceAndForGood) {
  newGame();
  take(1);
  wait(1000);
  reopen();
  run("tap playbtn");
  // The clear is on disk before the game frame, backup and all.
  EXPECT_TRUE(onDisk().empty());
  EXPECT_FALSE(exists("crazysgs.record.json.bak"));
  EXPECT_FALSE(data().t[1]);
  // Restarting checks that no later write brought the old progress back.
  killAndRestart();
  run("expect continuebtn visible false");
}

TEST_F(SavingGame, NewGameClearsARecordThatHasNoSavedKey) {
  newGame();
  take(1);
  wait(1000);
  shutDown();
  // A record holding progress but no "saved": no continue, and nothing of it leaks.
  {
    // Edited between shutDown() and boot(), so the running game can't write over the change; the
    // scope closes the store before the game opens the folder again.
    LocalStore store(folder_);
    Record* r = store.open(kRecordName).value();
    r->set("saved", Value());
    ASSERT_TRUE(r->writeOut());
  }
  boot();
  run("expect continuebtn visible false");
  newGame();
  // Starting a new game must clear the leftovers even though the title saw no saved game to offer.
  EXPECT_FALSE(data().t[1]);
  EXPECT_TRUE(inMemory("t1").isNull());
  EXPECT_THAT(stripItems(), ElementsAre());
}

TEST_F(SavingGame, ScenesRecordTheirLabelsAndTheDownButtonReturnsToTheLastMainScene) {
  newGame();
  run("tap main2\ntap main3\ntap zoom16");
  EXPECT_EQ(inMemory("labelname"), Value("zoom16"));
  EXPECT_EQ(inMemory("backlabelname"), Value("main3"));
  EXPECT_TRUE(data().seen_c[3]) << "frame 45 marks clue 3";
  run("tap downbtn\nexpect gameMc label main3\ntap main2\ntap main3");
  // Scenes 2 and 3 were entered again after the zoom view, yet a label is listed once, in order of
  // first visit, and zoom16 is not listed.
  EXPECT_THAT(data().bgpush_arr, ElementsAre(Value(""), Value("main1"), Value("main2"), Value("main3")));
}

TEST_F(SavingGame, TheRouterMovesOnlyToLabelsThatExist) {
  newGame();
  // A tap area named after a view the movie lacks, and one named "main": no move.
  auto stray = game().context()->create<Clip>("Btn");
  stray->setName("zoom99");
  stray->setPosition(400, 250);
  // Ownership moves to the game, and the returned pointer lets the same area be renamed for the
  // cases below.
  DisplayObject* placed = game().addChild(std::move(stray));
  run("tap 400 250\nexpect gameMc label main1");
  placed->setName("main");
  run("tap 400 250\nexpect gameMc label main1");
  placed->setName("unknown");
  run("tap 400 250\nexpect gameMc label main1");
}

TEST_F(SavingGame, TheMapGlowsEveryVisitedSceneAndMarksTheCurrentOne) {
  newGame();
  run("tap main2\ntap main3\ntap main2\nwait 300\ntap map_btn");
  ASSERT_TRUE(game().mapVis);
  for (int i : {1, 2, 3}) {
    Clip* marker = clip("map_mc.main" + std::to_string(i));
    EXPECT_FALSE(marker->filters().empty()) << i;
    EXPECT_TRUE(marker->isPlaying()) << i;
  }
  EXPECT_TRUE(clip("map_mc.main4")->filters().empty());
  // The pin follows the current scene, main2, and not main3, which was the last one newly visited.
  EXPECT_EQ(find("map_mc.char")->x(), find("map_mc.main2")->x());
  // The map stays open over the place picked on it, its pin on that place.
  for (const char* place : {"main3", "main4"}) {
    run(std::string("tap map_mc.") + place + "\nexpect gameMc label " + place + "\nexpect map_mc frame 2");
    EXPECT_EQ(find("map_mc.char")->x(), find(std::string("map_mc.") + place)->x()) << place;
    EXPECT_EQ(find("map_mc.char")->y(), find(std::string("map_mc.") + place)->y()) << place;
  }
  EXPECT_FALSE(clip("map_mc.main4")->filters().empty()) << "first visited with the map open";
  EXPECT_TRUE(clip("map_mc.main4")->isPlaying());
  run("tap map_mc.bck_btn\nexpect map_mc frame 1");
}

TEST_F(SavingGame, TheMapOpenedOnAZoomViewMarksNoScene) {
  newGame();
  run("tap zoom3");
  Point before{find("map_mc")->x(), find("map_mc")->y()};
  // Opened by a direct call instead of a tap. With no marker to match the current label, both the
  // pin and the map's own position must stay unchanged.
  game().map_in_fun();
  ASSERT_TRUE(game().mapVis);
  EXPECT_EQ(find("map_mc.char")->x(), 0) << "no marker for a zoom view: char stays put";
  EXPECT_EQ(find("map_mc")->x(), before.x);
}

TEST_F(SavingGame, ASecondTitleTapWithinTheDelayStartsNoSecondGame) {
  newGame();
  take(1);
  wait(1000);
  reopen();
  // The second tap comes before the first has taken effect. If both were accepted, the record just
  // cleared could be continued, and two clocks would add 6 in the three seconds below instead of
  // 3.
  run("tap playbtn\ntap continuebtn\nwait 400");
  EXPECT_EQ(label(), "main1");
  EXPECT_FALSE(data().t[1]) << "the new game it asked for";
  int32_t start = data().timeCount;
  wait(3000);
  EXPECT_EQ(data().timeCount, start + 3) << "one clock";
}

TEST_F(SavingGame, TheMapLightsTheFirstSceneOfARecordWithoutItsPlaceholder) {
  newGame();
  run("tap main2");
  wait(1000);
  shutDown();
  {
    LocalStore store(folder_);
    Record* r = store.open(kRecordName).value();
    // Drops the list of visited scenes while the rest of the record stays, so the map has to light
    // main3 from a list rebuilt after the continue.
    r->set("bgpush_arr", Value());
    ASSERT_TRUE(r->writeOut());
  }
  boot();
  carryOn();
  run("tap main3\nwait 300\ntap map_btn");
  EXPECT_FALSE(clip("map_mc.main3")->filters().empty());
}

TEST_F(SavingGame, PauseStopsTheClockAndTheMusicAndWritesOut) {
  newGame();
  wait(1500);
  run("expect-sound soundBg playing\ntap pausebut\nexpect pauseMc frame 2\nexpect-sound soundBg stopped");
  // One whole second fits into 1500 ms. The tick that counted it wrote the record before counting,
  // so a 1 on disk can only come from the write made by the pause.
  EXPECT_EQ(diskValue("timeCount"), Value(1));
  // Three seconds pass under the pause and add nothing; the count goes on from 1 after the resume.
  wait(3000);
  EXPECT_EQ(data().timeCount, 1);
  run("tap pauseMc.walkbtn\nexpect pauseMc label walk1\ntap pauseMc.nextbtn\nexpect pauseMc label walk2");
  run("tap pauseMc.MC\nexpect pauseMc frame 1\nexpect-sound soundBg playing");
  wait(1000);
  EXPECT_EQ(data().timeCount, 2);
}

TEST_F(SavingGame, MutingSilencesEffectsAndPauseKeepsItMuted) {
  newGame();
  wait(300);
  run("tap btnMute\nexpect btnMute frame 2\nexpect-sound soundBg stopped");
  EXPECT_FALSE(data().bgsoundon);
  run("tap main2\nexpect-sound arrowsnd stopped");
  // Resuming normally restarts the music, as the pause test shows, so the mute has to be checked
  // on that path too.
  run("tap pausebut\ntap pauseMc.MC\nexpect-sound soundBg stopped\nexpect btnMute frame 2");
  run("tap btnMute\nexpect-sound soundBg playing\ntap main1\nexpect-sound arrowsnd playing");
}

TEST_F(SavingGame, GoingToTheBackgroundWritesTheRecordOut) {
  newGame();
  run("tap main2");
  // No time passes between the scene change and this event, so no clock tick can have written
  // main2 out first.
  run("deactivate");
  EXPECT_EQ(diskValue("labelname"), Value("main2"));
}

TEST_F(SavingGame, ScoresAreTheCeilingOfAMillionOverTheSeconds) {
  EXPECT_EQ(GameMc::scoreFor(1000), 1000);
  // 1000000 / 3 is 333333.33, rounded up to 333334. Zero seconds gives 0 in place of a division by
  // zero, and rounding up keeps the longest time at 1.
  EXPECT_EQ(GameMc::scoreFor(3), 333334);
  EXPECT_EQ(GameMc::scoreFor(0), 0);
  EXPECT_EQ(GameMc::scoreFor(kMaxTimeCount), 1);
  EXPECT_EQ(GameMc::clockText(125), "02:05");
  // Minutes are not carried into hours: 6000 seconds is 100 minutes, and the field widens to three
  // digits.
  EXPECT_EQ(GameMc::clockText(6000), "100:00");
}

}  // namespace
}  // namespace eq::saving::test
