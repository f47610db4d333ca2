// Pimbly's clips in its real movie: the edge cases its rules and its three mended faults
// turn on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "classic/content.h"
#include "classic/patterns/counter_lock.h"
#include "classic/patterns/slide_puzzle.h"
#include "classic/patterns/tile_swap_puzzle.h"
#include "games/pimbly/pimbly_module.h"
#include "platform/display/leaves.h"
#include "tests/games/pimbly/pimbly_fixture.h"

namespace eq::test {
namespace {

using classic::patterns::SlidePuzzle;
using classic::patterns::TileSwapPuzzle;

// A sort of the marble board: (ball, slot it moves to), found offline; every ball moves.
constexpr int kColourSort[][2] = {
    {9, 18}, {5, 1}, {10, 5}, {13, 6}, {1, 2}, {2, 3}, {6, 7}, {14, 8}, {2, 4}, {6, 3}, {14, 7}, {3, 8},
    {12, 12}, {16, 16}, {8, 15}, {15, 14}, {13, 10}, {14, 6}, {7, 7}, {8, 11}, {15, 15}, {13, 14}, {11, 10},
    {4, 9}, {2, 17}, {3, 4}, {7, 8}, {8, 7}, {11, 11}, {14, 10}, {13, 13}, {14, 14}, {10, 6}, {10, 10}, {4, 5},
    {4, 6}, {5, 5}, {9, 1}, {5, 9}, {9, 5}, {1, 1}, {4, 2}, {9, 6}, {5, 5}, {10, 9}, {9, 10}, {8, 6}, {6, 7},
    {3, 3}, {2, 4}
};

TEST_F(PimblyGame, BackFromTheDoorLeadsToTheShopFrontThoughItStandsTwiceInItsList) {
  enter("p23");
  tap("back_btn");
  EXPECT_EQ(view(), "p5");
  EXPECT_FALSE(find("right_btn")->visible());  // the last main view shows the left arrow only
  EXPECT_TRUE(find("left_btn")->visible());
  game().rightfunc();
  EXPECT_EQ(view(), "p5");
  tap("left_btn");
  EXPECT_EQ(view(), "p4");
}

TEST_F(PimblyGame, TheRingToyShowsExactlyThePlacedRingsAndRefusesEverythingOnceFull) {
  var().setFlag("round2Hitted");
  var().setFlag("round5Hitted");
  for (int visit = 0; visit < 2; ++visit) {
    enter("p10");
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(find<DisplayObject>("roundhit_mc.round" + std::to_string(k))->visible(), k == 2 || k == 5) << k;
    }
    EXPECT_EQ(find("roundhit_mc")->currentFrame(), 1);
    enter("p1");
  }
  enter("p10");
  EXPECT_FALSE(drop("stick1", "roundhit_mc"));
  EXPECT_FALSE(drop("round22", "roundhit_mc"));  // only the family word and one of its numbers
  EXPECT_TRUE(drop("round1", "roundhit_mc"));
  EXPECT_TRUE(drop("round3", "roundhit_mc"));
  EXPECT_EQ(find("roundhit_mc")->currentFrame(), 1);
  EXPECT_TRUE(drop("round4", "roundhit_mc"));  // the fifth: it plays at once
  EXPECT_GT(find("roundhit_mc")->currentFrame(), 1);
  EXPECT_FALSE(drop("round1", "roundhit_mc"));
  playOut("roundhit_mc");
  EXPECT_EQ(find("roundhit_mc")->currentFrame(), 10);
  EXPECT_FALSE(drop("round1", "roundhit_mc"));
  EXPECT_TRUE(find("roundhit_mc.stick5")->visible());
}

TEST_F(PimblyGame, TheRobotComesBackWalkedWithItsSongOfferedOrGone) {
  var().setFlag("screw1Hitted");
  enter("p15");
  EXPECT_EQ(find("screw1hit_mc")->currentFrame(), 112);
  EXPECT_FALSE(find("screw1hit_mc")->isPlaying());
  EXPECT_TRUE(find("screw1hit_mc.paper2")->visible());
  EXPECT_TRUE(game().childrenPointerEnabled());  // no replay: input stays on
  EXPECT_FALSE(drop("screw1", "screw1hit_mc"));
  var().setFlag("paper2Taken");
  enter("p14");
  enter("p15");
  EXPECT_FALSE(find("screw1hit_mc.paper2")->visible());
}

TEST_F(PimblyGame, TheLockerIsSpoiledByAPressOnItsSecondDialAndOpensFromFrameThree) {
  var().setFlag("clueseen2");
  enter("p24");
  tapTimes("lock.b1", 3);
  tapTimes("lock.b2", 1);
  tapTimes("lock.b3", 2);
  tapTimes("lock.b4", 1);
  EXPECT_FALSE(var().flag("can3Hitted"));
  tapTimes("lock.b2", 5);  // dials never wrap back to 1
  EXPECT_EQ(find("lock.b2")->currentFrame(), 6);
  EXPECT_FALSE(var().flag("can3Hitted"));

  enter("p5");
  enter("p24");
  tapTimes("lock.b1", 3);
  tapTimes("lock.b3", 2);
  tapTimes("lock.b4", 1);
  EXPECT_TRUE(var().flag("can3Hitted"));
  EXPECT_EQ(find("lock")->currentFrame(), 4);  // played from 3, one frame on
  tap("lock.b1");                                // opened: the dials no longer turn
  EXPECT_EQ(find("lock.b1")->currentFrame(), 4);
}

TEST_F(PimblyGame, FourDialLocksWaitForTheirCluesWithAPadlockShowing) {
  struct Lock {
    const char* view;
    const char* clueView;
    const char* solved;
    int presses[4];
  };
  for (const Lock& l : {Lock{"p6", "p14", "can4Taken", {1, 3, 5, 1}}, Lock{"p19", "p18", "coin2Taken", {3, 5, 2, 4}},
                        Lock{"p24", "p25", "can3Hitted", {3, 0, 2, 1}}}) {
    SCOPED_TRACE(l.view);
    enter(l.view);
    EXPECT_TRUE(find<DisplayObject>("lock.padlock")->visible());
    for (int k = 0; k < 4; ++k) tapTimes("lock.b" + std::to_string(k + 1), l.presses[k]);
    EXPECT_FALSE(var().flag(l.solved));
    enter(l.clueView);
    enter(l.view);
    EXPECT_FALSE(find<DisplayObject>("lock.padlock")->visible());
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(find("lock.b" + std::to_string(k))->currentFrame(), 1);
    for (int k = 0; k < 4; ++k) tapTimes("lock.b" + std::to_string(k + 1), l.presses[k]);
    EXPECT_TRUE(var().flag(l.solved));
  }
}

TEST_F(PimblyGame, ThePictureBlocksOpenOnTheLastRightBlockWithoutAClue) {
  enter("p8");
  const char* byCell[] = {"b1", "b2", "b3", "b4", "b5", "b6", "b9", "b7", "b8", "b10", "b11", "b12"};
  for (int k = 0; k < 12; ++k) {
    if (k == 11) tapTimes(std::string("chest.lock.") + byCell[k], k - 1);
    else tapTimes(std::string("chest.lock.") + byCell[k], k);
  }
  EXPECT_FALSE(var().flag("box6Taken"));
  tap("chest.lock.b12");
  EXPECT_TRUE(var().flag("box6Taken"));
  playOut("chest.lock");
  EXPECT_TRUE(find("chest.lock.piece1")->visible());
}

TEST_F(PimblyGame, TheMarbleBoardCountsAMarbleOnlyOnceItHasMovedAndNeverInAPocket) {
  var().setFlag("clueseen8");
  enter("p11");
  auto* board = find<SlidePuzzle>("puzzle");
  EXPECT_EQ(board->tokenSlot("a1"), 3);  // in its own (top) row ...
  EXPECT_EQ(board->tokenAns("a1"), 3);   // ... yet carrying its start mark
  auto move = [&](int ball, int slot) {
    tap("puzzle.a" + std::to_string(ball));
    tap("puzzle.m" + std::to_string(slot));
    rt().frame(SlidePuzzle::kSettleMs);
  };
  move(14, 17);
  EXPECT_EQ(board->tokenAns("a14"), 0);  // a pocket carries no row
  // A marble that has left its hole shows its tick, the others none.
  auto ticked = [&](int ball) { return find<DisplayObject>("puzzle.a" + std::to_string(ball) + ".moved")->visible(); };
  EXPECT_FALSE(ticked(1));
  move(1, 4);
  move(1, 3);
  EXPECT_EQ(board->tokenAns("a1"), 1);
  EXPECT_TRUE(ticked(1));
  EXPECT_TRUE(ticked(14));
  EXPECT_FALSE(ticked(2));

  // Leaving puts every marble back, unticked.
  enter("p16");
  enter("p11");
  board = find<SlidePuzzle>("puzzle");
  EXPECT_FALSE(ticked(1));
  const size_t n = std::size(kColourSort);
  for (size_t i = 0; i + 1 < n; ++i) move(kColourSort[i][0], kColourSort[i][1]);
  // Every other marble sorted, the last one waiting in a side pocket: still shut.
  EXPECT_EQ(board->tokenSlot("a2"), 17);
  EXPECT_EQ(board->tokenAns("a2"), 0);
  EXPECT_FALSE(var().flag("tank2Hitted"));
  move(kColourSort[n - 1][0], kColourSort[n - 1][1]);
  EXPECT_TRUE(var().flag("tank2Hitted"));
  playOut("puzzle");
  EXPECT_EQ(find("puzzle")->currentFrame(), 10);
  EXPECT_TRUE(find("puzzle.piece3")->visible());
}

TEST_F(PimblyGame, TheEaselEndsASelectionOnAnyTileButANeighbour) {
  var().setFlag("clueseen5");
  enter("p13");
  auto* easel = find<TileSwapPuzzle>("puzzle");
  tap("puzzle.b1");
  tap("puzzle.b5");
  EXPECT_EQ(easel->selected(), 0);
  EXPECT_EQ(easel->picture(1), 3);
  EXPECT_EQ(easel->picture(5), 1);
  tap("puzzle.b2");
  tap("puzzle.b2");
  EXPECT_EQ(easel->selected(), 0);
  EXPECT_EQ(easel->picture(2), 1);
}

TEST_F(PimblyGame, TheDrumsOpenWithoutTheSongReadAndTakeTheSongLaterOnEntry) {
  enter("p9");
  const int beats[] = {5, 8, 6, 9};
  for (int k = 0; k < 4; ++k) tapTimes("lock.b" + std::to_string(k + 1), beats[k] - (k == 3 ? 1 : 0));
  EXPECT_FALSE(var().flag("can17Hitted"));
  tap("lock.b4");
  EXPECT_TRUE(var().flag("can17Hitted"));
  tap("lock.b1");  // opened: no more counting
  EXPECT_EQ(find<classic::patterns::CounterLock>("lock")->count(1), 5);

  // The song is taken afterwards, from the robot: the next visit to the drums clears it.
  var().setFlag("screw1Hitted");
  enter("p15");
  tap("screw1hit_mc.paper2");
  rt().frame(600);
  ASSERT_EQ(game().strip().invArr.size(), 1u);
  enter("p9");
  EXPECT_EQ(find("lock")->currentFrame(), 4);
  EXPECT_TRUE(game().strip().invArr.empty());
}

TEST_F(PimblyGame, TheEndComesAgainAfterLeavingTheDoorAtTheLastMoment) {
  enter("p23");
  ASSERT_TRUE(drop("key1", "key1hit_mc"));
  while (find("key1hit_mc")->currentFrame() < 29) rt().frame();
  tap("back_btn");  // input is back on frame 29: the player leaves before frame 30
  EXPECT_EQ(view(), "p5");
  EXPECT_FALSE(game().gameEnd);
  tap("hit18");
  EXPECT_EQ(view(), "gover");
  EXPECT_TRUE(game().gameEnd);
  EXPECT_TRUE(find("playAgain")->visible());
}

TEST_F(PimblyGame, TheCuckooPlaysOnceAndThenShowsItsLastFrame) {
  enter("p21");
  tap("cuckoo");
  EXPECT_TRUE(var().flag("can16Hitted"));
  playOut("cuckoo");
  EXPECT_EQ(find("cuckoo")->currentFrame(), 14);
  enter("p4");
  enter("p21");
  EXPECT_EQ(find("cuckoo")->currentFrame(), 14);
  tap("cuckoo");
  EXPECT_FALSE(find("cuckoo")->isPlaying());
}

// Every toy the rooms draw with nothing to give answers a tap at its middle with its own
// words (nothing of the room's, no hotspot nor copy of a clip, takes that tap), and the
// room stays as it was.
TEST_F(PimblyGame, EveryLookInTheRoomsAnswersATapWithItsWords) {
  auto content = classic::parseClassicContent(pimbly::pimblyTablesJson(), "pimbly_tables.json");
  ASSERT_TRUE(content) << content.error().message();
  int looks = 0;
  for (const auto& row : content->views) {
    for (const auto& look : row.looks) {
      SCOPED_TRACE(row.view + ": " + look.text);
      enter(row.view);
      rt().tap(Point{look.x + look.w / 2.0, look.y + look.h / 2.0});
      EXPECT_EQ(view(), row.view);
      auto* words = findByPath(game(), "lookMc.txt");
      ASSERT_NE(words, nullptr);
      EXPECT_TRUE(words->parent()->visible());
      EXPECT_EQ(static_cast<TextField*>(words)->text(), look.text);
      ++looks;
    }
  }
  EXPECT_GE(looks, 10);
  EXPECT_FALSE(var().flag("round2Taken"));
}

}  // namespace
}  // namespace eq::test
