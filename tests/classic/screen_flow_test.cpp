#include <gtest/gtest.h>

#include "mini_game.h"
#include "platform/display/stage.h"
#include "platform/services/device_services.h"

namespace eq::classic::test {
namespace {

TEST(ClassicClock, TextAndScore) {
  struct Case {
    double seconds;
    const char* text;
  } texts[] = {{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {6000, "100:00"}};
  for (const Case& c : texts) EXPECT_EQ(ClassicGame::clockText(c.seconds), c.text) << c.seconds;
  struct Score {
    double seconds, score;
  } scores[] = {{750, 800}, {900, 666}, {0, 0}, {1, 600000}};
  for (const Score& s : scores) EXPECT_EQ(ClassicGame::scoreFor(s.seconds), s.score) << s.seconds;
}

TEST_F(MiniGame, TitleLeadsToFirstViewWithClockAndMusic) {
  EXPECT_EQ(game().soundStatus, 1);
  play();
  EXPECT_EQ(view(), "p1");
  EXPECT_FALSE(find("left_btn")->visible());
  EXPECT_TRUE(find("right_btn")->visible());
  EXPECT_FALSE(find("back_btn")->visible());
  EXPECT_TRUE(playing("bgsnd"));
  wait(3000);
  EXPECT_EQ(text("time_txt"), "00:03");
  game().timeCount = 5999;
  game().timerFun();
  EXPECT_EQ(text("time_txt"), "100:00");
}

TEST_F(MiniGame, HotspotsArrowsAndBack) {
  play();
  tap("right_btn");
  EXPECT_EQ(view(), "p2");
  EXPECT_TRUE(find("left_btn")->visible());
  EXPECT_FALSE(find("right_btn")->visible());
  tap("hit4");
  EXPECT_EQ(view(), "p9");
  EXPECT_TRUE(find("back_btn")->visible());
  tap("back_btn");
  EXPECT_EQ(view(), "p2");
  // p8 stands in no back list: back does nothing there.
  tap("hit3");
  EXPECT_EQ(view(), "p8");
  tap("back_btn");
  EXPECT_EQ(view(), "p8");
}

TEST_F(MiniGame, EachViewTellsTheRendererWhatItLeadsTo) {
  using Views = std::vector<std::string>;
  std::vector<size_t> listed;  // pieces of art handed on per view entry
  rt_->rt().prefetch().setSink([&](std::vector<ArtToPrepare> art) { listed.push_back(art.size()); });
  EXPECT_EQ(game().nextViews(""), Views{"p1"});  // the title
  EXPECT_EQ(game().nextViews("p1"), (Views{"p2", "p6", "p7"}));
  EXPECT_EQ(game().nextViews("p2"), (Views{"p1", "p8", "p9"}));
  EXPECT_EQ(game().nextViews("p9"), Views{"p2"});
  EXPECT_EQ(game().nextViews("p8"), Views{});  // in no back list: a dead end
  play();
  tap("right_btn");
  EXPECT_EQ(listed.size(), 2u);  // "p1", then "p2"
  EXPECT_GT(listed.back(), 0u);
  var().cframe = "p2";
  EXPECT_EQ(game().nextViews("p30"), Views{"p2"});  // a document leads back where it was opened
  rt_->rt().prefetch().setSink(nullptr);
}

TEST_F(MiniGame, WhatLiesAheadIsListedNearestFirstAndTakingADocumentAddsIt) {
  using Views = std::vector<std::string>;
  // One step, then the views those lead to, then the end screen.
  EXPECT_EQ(game().viewsAhead("p1"), (Views{"p2", "p6", "p7", "p8", "p9", "gover"}));
  EXPECT_EQ(game().viewsAhead("p9"), (Views{"p2", "p1", "p8", "p6", "p7", "gover"}));
  EXPECT_EQ(game().viewsAhead("p8"), Views{"gover"});
  play();
  tap("hit1");
  ASSERT_EQ(view(), "p6");
  int asked = 0;
  rt_->rt().prefetch().setSink([&](std::vector<ArtToPrepare>) { ++asked; });
  tap("paper1");  // still flying into the strip: its document is ahead already
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(game().viewsAhead("p6"), (Views{"p1", "p30", "p2", "p7", "p8", "p9", "gover"}));
  rt_->rt().prefetch().setSink(nullptr);
}

TEST_F(MiniGame, PauseStopsTheClockAndTheSound) {
  play();
  wait(2000);
  tap("walkthrough");
  wait(1100);
  EXPECT_DOUBLE_EQ(find("walkBg")->y(), 0);
  tap("walkBg.pauseBtn");
  double counted = game().timeCount;
  EXPECT_GE(counted, 3);
  EXPECT_TRUE(var().Pause);
  EXPECT_TRUE(find("pauseMc")->visible());
  EXPECT_FALSE(playing("bgsnd"));
  EXPECT_EQ(clip("walkBg.mute")->currentFrame(), 2);
  wait(3000);
  EXPECT_EQ(game().timeCount, counted);
  tap("pauseMc.btn");
  EXPECT_FALSE(var().Pause);
  EXPECT_TRUE(playing("bgsnd"));
  EXPECT_EQ(clip("walkBg.mute")->currentFrame(), 1);
  wait(2000);
  EXPECT_EQ(game().timeCount, counted + 2);
}

TEST_F(MiniGame, MuteSilencesUntilPressedAgain) {
  play();
  game().mute_fun();
  EXPECT_EQ(game().soundStatus, 0);
  EXPECT_FALSE(playing("bgsnd"));
  game().pause_fun();
  game().pause_fun();
  EXPECT_FALSE(playing("bgsnd"));  // resuming with sound off stays silent
  game().mute_fun();
  EXPECT_TRUE(playing("bgsnd"));
}

TEST_F(MiniGame, GameOverScoresAndPlayAgainRunsOneClock) {
  play();
  var().setFlag("clueseen1");
  game().timeCount = 750;
  game().goverFunc();
  EXPECT_EQ(view(), "gover");
  EXPECT_EQ(var().gameScore, 800);
  EXPECT_FALSE(playing("bgsnd"));
  wait(100);
  EXPECT_EQ(text("score_txt"), "800");
  EXPECT_EQ(text("playtime_txt"), "12:30");
  tap("moregames");
  auto& device = dynamic_cast<RecordingDeviceServices&>(rt_->rt().device());
  ASSERT_EQ(device.openedUrls.size(), 1u);
  EXPECT_EQ(device.openedUrls[0],
            "https://store.example.com/store/apps/developer?id=Escape%20Quartet%20Studio&hl=en");
  // After game over a stage press shows no touch effect.
  tapAt({50, 50});
  tap("playAgain");
  EXPECT_EQ(view(), "start");
  EXPECT_FALSE(var().flag("clueseen1"));
  EXPECT_EQ(var().gameScore, 0);
  wait(100);
  tap("nextbtn");
  EXPECT_EQ(view(), "p1");
  wait(5000);
  EXPECT_EQ(game().timeCount, 5);
}

// A game ended while paused: play again starts the next one with the clock running.
TEST_F(MiniGame, PlayAgainAfterAGameEndedWhilePausedRunsTheClock) {
  play();
  wait(2000);
  game().pause_fun();
  ASSERT_TRUE(var().Pause);
  game().goverFunc();
  wait(100);
  tap("playAgain");
  EXPECT_FALSE(var().Pause);
  wait(100);
  tap("nextbtn");
  ASSERT_EQ(view(), "p1");
  wait(3000);
  EXPECT_EQ(game().timeCount, 3);
  EXPECT_EQ(text("time_txt"), "00:03");
}

TEST_F(MiniGame, ScoreOfAGameEndedBeforeTheFirstTick) {
  play();
  game().goverFunc();
  EXPECT_EQ(var().gameScore, 0);
}

TEST_F(MiniGame, TouchEffectFollowsPressesUntilGameOver) {
  play();
  tapAt({500, 300});
  Clip* fx = clip("effect_mc");
  EXPECT_GE(fx->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(fx->x(), 500);
  wait(500);
  EXPECT_EQ(fx->currentFrame(), fx->totalFrames());  // stopped on its last frame
}

// Decoration that only looks usable answers a tap on it with words, for a while; a tap
// elsewhere, on a control, or while input is locked shows nothing, and the words do not
// follow the player into the next view.
TEST_F(MiniGame, DecorationTappedShowsItsWordsForAWhile) {
  play();
  DisplayObject* box = find("lookMc");
  ASSERT_NE(box, nullptr);
  tapAt({100, 450});
  EXPECT_FALSE(box->visible());
  game().mouse_disable_fun();
  tapAt({600, 350});
  EXPECT_FALSE(box->visible());
  game().mouse_enable_fun();
  tapAt({600, 350});
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(dynamic_cast<TextField*>(find("lookMc.txt"))->text(), "Just a rug.");
  wait(ClassicGame::kLookMs + 100);
  EXPECT_FALSE(box->visible());
  tapAt({600, 350});
  tap("hit1");
  EXPECT_EQ(view(), "p6");
  EXPECT_FALSE(find("lookMc")->visible());
}

TEST_F(MiniGame, DocumentOpensFromACloseUpAndReturnsThere) {
  play();
  tap("hit1");
  ASSERT_EQ(view(), "p6");
  EXPECT_FALSE(find("paper1.badge")->visible());  // lying in a view it is just an item
  take("paper1");
  take("bell1");
  DisplayObject* paper = find("invMc.mc.paper1");
  ASSERT_NE(paper, nullptr);
  // In the strip its badge tells that it opens; an item without a document has none.
  EXPECT_TRUE(find("invMc.mc.paper1.badge")->visible());
  EXPECT_FALSE(find("invMc.mc.bell1.badge")->visible());
  Point slot = centre("invMc.mc.paper1");
  drag(slot, {400, 200});
  EXPECT_EQ(view(), "p30");
  EXPECT_EQ(var().cframe, "p6");
  EXPECT_TRUE(var().flag("clueseen1"));
  EXPECT_TRUE(playing("dropfail"));
  EXPECT_EQ(paper->parent(), find("invMc.mc"));
  EXPECT_FALSE(paper->visible());  // stays hidden in its slot while the document shows
  EXPECT_TRUE(find("closebtn")->visible());
  EXPECT_FALSE(find("back_btn")->visible());
  tap("closebtn");
  EXPECT_EQ(view(), "p6");
  EXPECT_TRUE(find("back_btn")->visible());
  EXPECT_TRUE(paper->visible());
  EXPECT_FALSE(find("bell1") == nullptr);  // the view's items are offered again
}

TEST_F(MiniGame, WalkthroughThumbStaysOnItsTrack) {
  play();
  tap("walkthrough");
  wait(1100);
  tap("walkBg.textBtn");
  wait(1100);
  EXPECT_DOUBLE_EQ(find("walk")->x(), 0);
  const auto& lim = game().scrollLimits();
  EXPECT_DOUBLE_EQ(lim.top, 60);
  EXPECT_DOUBLE_EQ(lim.bottom, 360);
  DisplayObject* thumb = find("walk.thumb");
  DisplayObject* content = find("walk.content");
  DisplayObject* window = find("walk.window");
  Point grip = centre("walk.thumb");
  drag(grip, {grip.x, 900});
  EXPECT_DOUBLE_EQ(thumb->y(), lim.bottom);
  EXPECT_DOUBLE_EQ(content->y() + content->height(), window->y() + window->height());
  drag(centre("walk.thumb"), {grip.x, -300});
  EXPECT_DOUBLE_EQ(thumb->y(), lim.top);
  EXPECT_DOUBLE_EQ(content->y(), window->y());
  tap("walk.closeBtn");
  wait(600);
  EXPECT_DOUBLE_EQ(find("walk")->x(), -850);
}

// Besides its thumb, the walkthrough scrolls by swiping the text, by tapping the track
// above or below the thumb (a window's height a tap) and by the wheel; limits hold.
TEST_F(MiniGame, WalkthroughScrollsBySwipeTrackTapsAndWheel) {
  play();
  tap("walkthrough");
  wait(1100);
  tap("walkBg.textBtn");
  wait(1100);
  const auto& lim = game().scrollLimits();
  ASSERT_DOUBLE_EQ(lim.contentRange, 600);
  DisplayObject* thumb = find("walk.thumb");
  DisplayObject* content = find("walk.content");
  DisplayObject* window = find("walk.window");
  auto at = [&](double fraction) {
    EXPECT_DOUBLE_EQ(content->y(), window->y() - fraction * lim.contentRange);
    EXPECT_DOUBLE_EQ(thumb->y(), lim.top + fraction * lim.range);
  };
  drag({300, 300}, {300, 150});  // the text follows the finger
  at(0.25);
  drag({300, 330}, {300, -200});
  at(1);
  tapAt({765, 100});  // above the thumb
  at(0.5);
  tapAt({765, 350});  // below it
  at(1);
  tapAt({745, 100});  // a finger's width beside the narrow track still counts
  at(0.5);
  rt_->rt().pointerWheel({300, 200}, 3);
  rt_->frame();
  at(0.5 + 3 * ClassicGame::kWheelStepPx / lim.contentRange);
  rt_->rt().pointerWheel({300, 200}, -20);
  rt_->frame();
  at(0);
  tapAt({600, 420});  // the panel beside the window: nothing moves
  at(0);
}

}  // namespace
}  // namespace eq::classic::test
