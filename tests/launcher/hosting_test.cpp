// Hosting a game: a fresh context per load, home during loading, home stops what the game
// runs, one loader in the holder, and what the launcher's tick and pause do to the game.
#include "platform/display/stage.h"
#include "tests/launcher/launcher_fixture.h"

namespace eq::test {
namespace {

class HostingTest : public LauncherFixture {
 protected:
  void SetUp() override {
    start();
    tap("nextbtn");
    advance(20);
  }
  // Taps the slot's button and runs the frame in which the movie loads.
  MovieContext* host(const std::string& button) {
    tap(button);
    frame();
    return rt().hostedContext() == rt().rootContext() ? nullptr : rt().hostedContext();
  }
  int bumps() {
    Value v;
    EXPECT_TRUE(rt().hostedContext()->store()->readField("bumps", v));
    return static_cast<int>(v.asNumber());
  }
};

TEST_F(HostingTest, EveryLoadStartsTheGameFresh) {
  MovieContext* first = host("b1");
  ASSERT_NE(first, nullptr);
  uint64_t firstId = first->id();
  tap("bump");
  tap("bump");
  EXPECT_EQ(bumps(), 2);
  tap("home");
  MovieContext* second = host("b1");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->id(), firstId);
  EXPECT_EQ(bumps(), 0);
  EXPECT_EQ(probe_.made, 2);
  // The launcher's store is its own.
  Value v;
  EXPECT_FALSE(second->store()->readField("timeCount", v));
  EXPECT_TRUE(rt().rootContext()->store()->readField("timeCount", v));
}

// A load completes in the loads phase of the frame whose input asked for it, so a tap on
// home in that same input phase comes while the game is still loading.
TEST_F(HostingTest, HomeWhileLoadingAbandonsTheLoad) {
  queueTap("b1");
  DisplayObject* b1 = find("b1");
  Rect homeArea = Rect::of(10, 10, 44, 44);  // where the hosting frame's home button sits
  Point homeCentre{homeArea.x + homeArea.w / 2, homeArea.y + homeArea.h / 2};
  ASSERT_FALSE(b1->boundsIn(nullptr).contains(homeCentre));
  rt().pointerMove(homeCentre);
  rt().pointerDown(homeCentre);
  rt().pointerUp(homeCentre);
  frames(3);
  EXPECT_EQ(menu().currentLabel(), "start");
  EXPECT_EQ(probe_.made, 0);
  EXPECT_EQ(rt().hostedContext(), rt().rootContext());
}

TEST_F(HostingTest, HomeStopsEverythingTheGameRuns) {
  ASSERT_NE(host("b1"), nullptr);
  advance(300);
  ASSERT_GT(probe_.timerTicks, 0);
  ASSERT_TRUE(rt().mixer().isPlaying("drone"));
  tap("bump");
  ASSERT_EQ(probe_.stagePresses, 1);
  tap("home");  // before the next tick, so the tick's stop-all is not what cuts the sound
  EXPECT_FALSE(rt().mixer().isPlaying("drone"));
  GameProbe quiet = probe_;
  advance(3000);  // past the tween's end and many periods of the game's timer
  tap("b4");      // a press on the stage; Game4 is missing, so no game is there to bind it
  advance(100);
  EXPECT_EQ(probe_.timerTicks, quiet.timerTicks);
  EXPECT_EQ(probe_.tweensDone, quiet.tweensDone);
  EXPECT_EQ(probe_.stagePresses, quiet.stagePresses);
}

// Closing the window (or Ctrl+Q) unloads the hosted game before anything else goes, so
// a game that keeps a record writes it out as on the way home.
TEST_F(HostingTest, ClosingUnloadsTheHostedGameFirst) {
  ASSERT_NE(host("b1"), nullptr);
  advance(300);
  WeakRef<Loader> loader(menu().loaderField("myLoader"));
  ASSERT_NE(loader->content(), nullptr);
  main().closeHostedGame();
  EXPECT_EQ(rt().hostedContext(), rt().rootContext());
  EXPECT_EQ(loader ? loader->content() : nullptr, nullptr);
  EXPECT_FALSE(rt().mixer().isPlaying("drone"));
  const int ticks = probe_.timerTicks;
  advance(1000);
  EXPECT_EQ(probe_.timerTicks, ticks);
  main().closeHostedGame();  // nothing hosted: nothing happens
  EXPECT_EQ(rt().hostedContext(), rt().rootContext());
}

TEST_F(HostingTest, OnlyTheChosenSlotsLoaderIsInTheHolder) {
  ASSERT_NE(host("b1"), nullptr);
  tap("home");
  ASSERT_NE(host("b2"), nullptr);
  DisplayObject* holder = find("m1");
  ASSERT_EQ(holder->numChildren(), 1u);
  EXPECT_EQ(holder->childAt(0), menu().loaderField("my2ndLoader"));
  for (const char* field : {"myLoader", "my3rdLoader", "my4rdLoader", "my10rdLoader"}) {
    SCOPED_TRACE(field);
    Loader* l = menu().loaderField(field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->parent(), nullptr);
    EXPECT_FALSE(l->loading());
    EXPECT_EQ(l->content(), nullptr);
  }
}

// A load asked for while a game is hosted (by operation name) replaces that game, also
// when it is the same slot again: one game in the holder, and it is the one shown.
TEST_F(HostingTest, LoadWhileHostingReplacesTheHostedGame) {
  ASSERT_NE(host("b1"), nullptr);
  WeakRef<Loader> first(menu().loaderField("myLoader"));
  ASSERT_TRUE(menu().call("loader2"));
  frame();
  EXPECT_FALSE(first);
  DisplayObject* holder = find("m1");
  ASSERT_EQ(holder->numChildren(), 1u);
  EXPECT_EQ(holder->childAt(0), menu().loaderField("my2ndLoader"));
  frame();
  EXPECT_FALSE(find("comingSoon")->visible());  // the card follows slot 2 now
  ASSERT_TRUE(menu().call("loader2"));
  frame();
  ASSERT_EQ(holder->numChildren(), 1u);
  Loader* again = menu().loaderField("my2ndLoader");
  EXPECT_EQ(holder->childAt(0), again);
  EXPECT_NE(again->content(), nullptr);
  EXPECT_EQ(probe_.made, 3);
}

// The tick's stop-all cuts a game's long sound while running; while paused it cuts
// nothing, and the game's own timer goes on.
TEST_F(HostingTest, TickCutsGameSoundsOnlyWhileRunning) {
  ASSERT_NE(host("b1"), nullptr);
  ASSERT_TRUE(rt().mixer().isPlaying("drone"));
  int count = timeCount();
  while (timeCount() == count) {
    ASSERT_TRUE(rt().mixer().isPlaying("drone"));
    advanceTo(rt().nextTimerTime());  // the game's 100 ms timer or the tick
  }
  EXPECT_FALSE(rt().mixer().isPlaying("drone"));

  rt().deactivate();
  frame();
  auto* game = dynamic_cast<TestGameMc*>(menu().loaderField("myLoader")->content());
  ASSERT_NE(game, nullptr);
  game->playDrone();
  int ticks = probe_.timerTicks;
  advance(3000);
  EXPECT_TRUE(rt().mixer().isPlaying("drone"));
  EXPECT_GE(probe_.timerTicks, ticks + 29);
}

}  // namespace
}  // namespace eq::test
