// The patterns a press opens (tap reveals, counter locks, tile swaps), the flag-count
// target, and the dial lock's options (name prefix, no hand cursor, later opening, a
// lock inside another clip).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "classic/patterns/counter_lock.h"
#include "classic/patterns/tile_swap_puzzle.h"
#include "platform/display/leaves.h"
#include "tests/classic/patterns/pattern_fixture.h"

namespace eq::test {
namespace {

using classic::patterns::CounterLock;
using classic::patterns::TileSwapPuzzle;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PatternOptions : public PatternClips {
 protected:
  void tapTimes(const std::string& path, int times) {
    for (int i = 0; i < times; ++i) f_.tap(*f_.find(path));
  }
  TileSwapPuzzle* tiles() { return f_.find<TileSwapPuzzle>("puzzle"); }
  void clickTiles(int first, int second) {
    f_.tap(*f_.find("puzzle.b" + std::to_string(first)));
    f_.tap(*f_.find("puzzle.b" + std::to_string(second)));
  }
};

TEST_F(PatternOptions, PrefixedDialsWithoutHandInsideAHolderOpenFromTheirLaterFrameAndStopListening) {
  f_.var().setFlag("clueA");
  f_.view("nested");
  Clip* lock = f_.find("holder.lock");
  EXPECT_FALSE(f_.find("holder.lock.b1")->handCursor());
  tapTimes("holder.lock.b1", 1);
  tapTimes("holder.lock.b2", 2);
  EXPECT_TRUE(f_.var().flag("solvedA"));  // the host is found two levels up
  EXPECT_EQ(lock->currentFrame(), 4);     // played from 3, and one frame on
  // Opened, its dials stop listening.
  EXPECT_FALSE(f_.find("holder.lock.b1")->handCursor());
  tapTimes("holder.lock.b1", 1);
  EXPECT_EQ(f_.find("holder.lock.b1")->currentFrame(), 2);
  f_.playOut(*lock);
  EXPECT_EQ(lock->currentFrame(), 6);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));
  EXPECT_EQ(f_.log().disables, 0);  // no input lock in this row
}

TEST_F(PatternOptions, TapRevealOpensOnceAndComesBackOpen) {
  f_.view("tap");
  Clip* tap = f_.find("tap");
  EXPECT_TRUE(tap->handCursor());
  f_.tap(*tap);
  EXPECT_TRUE(f_.var().flag("solvedA"));
  EXPECT_FALSE(tap->handCursor());
  f_.tap(*tap);  // a second press while it opens does not start it again
  f_.playOut(*tap);
  EXPECT_EQ(tap->currentFrame(), 4);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));

  f_.var().setFlag("gemTaken");
  f_.view("empty");
  f_.view("tap");
  EXPECT_EQ(f_.find("tap")->currentFrame(), 4);
  EXPECT_FALSE(f_.find("tap.gem")->visible());
  f_.tap(*f_.find("tap"));
  EXPECT_FALSE(f_.find("tap")->isPlaying());
}

TEST_F(PatternOptions, CounterLockOpensOnExactCountsAndClearsItsDocumentAtTheSolveAndOnEntry) {
  f_.view("counter");
  auto* lock = f_.find<CounterLock>("lock");
  EXPECT_EQ(lock->count(1), 0);
  tapTimes("lock.b1", 2);
  EXPECT_EQ(f_.find<TextField>("lock.code")->text(), "11");  // the keypad's display
  EXPECT_THAT(f_.log().sounds, IsEmpty());
  tapTimes("lock.b1", 1);  // one too many, and the code's three presses are in: wrong
  EXPECT_THAT(f_.log().sounds, ElementsAre("dropfail"));
  EXPECT_EQ(f_.find<TextField>("lock.code")->filters().size(), 1u);
  tapTimes("lock.b2", 1);
  EXPECT_EQ(f_.find<TextField>("lock.n1")->text(), "3");  // the count shows
  EXPECT_EQ(f_.find<TextField>("lock.code")->text(), "wrong");
  EXPECT_FALSE(f_.var().flag("solvedA"));

  f_.view("empty");
  f_.view("counter");
  lock = f_.find<CounterLock>("lock");
  EXPECT_EQ(f_.find<TextField>("lock.n1")->text(), "0");
  EXPECT_EQ(f_.find<TextField>("lock.code")->text(), "");
  tapTimes("lock.b2", 1);
  EXPECT_GT(f_.find("lock.b2")->currentFrame(), 1);  // its press animation
  tapTimes("lock.b1", 2);
  EXPECT_EQ(f_.find<TextField>("lock.code")->text(), "211");
  EXPECT_THAT(f_.log().sounds, ElementsAre("dropfail"));  // a right code is no wrong one
  EXPECT_TRUE(f_.var().flag("solvedA"));
  EXPECT_THAT(f_.log().removed, ElementsAre("docA"));
  tapTimes("lock.b1", 1);  // the opened lock no longer counts
  EXPECT_EQ(lock->count(1), 2);
  f_.playOut(*lock);
  EXPECT_EQ(lock->currentFrame(), 4);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));

  // A document taken after the lock opened leaves on the next visit.
  f_.view("empty");
  f_.view("counter");
  EXPECT_EQ(f_.find("lock")->currentFrame(), 4);
  EXPECT_THAT(f_.log().removed, ElementsAre("docA", "docA"));
}

TEST_F(PatternOptions, FlagCountTargetShowsExactlyItsPlacedPartsAndFinishesWhenAllAre) {
  f_.var().setFlag("p2Hitted");
  for (int visit = 0; visit < 2; ++visit) {
    f_.view("flagcount");
    EXPECT_EQ(f_.find("t4")->currentFrame(), 1);
    EXPECT_FALSE(f_.find("t4.p1")->visible());
    EXPECT_TRUE(f_.find("t4.p2")->visible());
    f_.view("empty");
  }
  f_.var().setFlag("p1Hitted");
  f_.view("flagcount");
  EXPECT_EQ(f_.find("t4")->currentFrame(), 5);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));
  EXPECT_EQ(f_.log().disables, 0);
}

TEST_F(PatternOptions, TileSwapTradesOnlyWithANeighbourAndEveryOtherSecondClickEndsTheSelection) {
  f_.view("tiles");
  f_.tap(*f_.find("puzzle.b1"));
  EXPECT_EQ(tiles()->selected(), 1);
  EXPECT_TRUE(tiles()->highlighted(2));
  EXPECT_TRUE(tiles()->highlighted(3));
  EXPECT_FALSE(tiles()->highlighted(4));
  f_.tap(*f_.find("puzzle.b4"));  // not a neighbour
  EXPECT_EQ(tiles()->selected(), 0);
  EXPECT_FALSE(tiles()->highlighted(2));
  EXPECT_EQ(tiles()->picture(1), 2);
  EXPECT_EQ(tiles()->picture(4), 2);
  clickTiles(3, 3);  // the selected tile again
  EXPECT_EQ(tiles()->selected(), 0);
  EXPECT_EQ(tiles()->picture(3), 1);
  clickTiles(1, 3);  // neighbours trade pictures
  EXPECT_EQ(tiles()->picture(1), 1);
  EXPECT_EQ(tiles()->picture(3), 2);
  EXPECT_EQ(f_.find("puzzle.b3")->currentFrame(), 2);
  EXPECT_EQ(tiles()->currentFrame(), 1);  // the goal holds, but the clue is not seen
}

TEST_F(PatternOptions, TileSwapOpensOnTheGoalOnceTheClueIsSeenAndStopsListening) {
  f_.var().setFlag("clueA");
  f_.view("tiles");
  clickTiles(1, 3);
  EXPECT_TRUE(f_.var().flag("solvedA"));
  EXPECT_THAT(f_.log().removed, ElementsAre("docA"));
  EXPECT_FALSE(f_.find("puzzle.b1")->handCursor());
  clickTiles(1, 2);
  EXPECT_EQ(tiles()->picture(1), 1);
  f_.playOut(*tiles());
  EXPECT_EQ(tiles()->currentFrame(), 4);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));
}

}  // namespace
}  // namespace eq::test
