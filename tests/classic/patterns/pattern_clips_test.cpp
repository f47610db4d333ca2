// The pattern clips under a fake main clip, in a small movie of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "classic/patterns/dial_lock.h"
#include "classic/patterns/sequence_lock.h"
#include "platform/base/log.h"
#include "tests/classic/patterns/pattern_fixture.h"

namespace eq::test {
namespace {

using classic::patterns::SequenceLock;
using classic::patterns::SlidePuzzle;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(PatternClips, DialLockOpensOnlyOnceItsClueIsSeen) {
  f_.view("dial");
  enterCombination();
  EXPECT_EQ(lock()->currentFrame(), 1);
  EXPECT_FALSE(f_.var().flag("solvedA"));
  EXPECT_THAT(f_.log().removed, IsEmpty());

  f_.var().setFlag("clueA");
  f_.view("empty");
  f_.view("dial");
  // A fresh visit: the dials are back at their start and must be set anew.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(f_.find("lock.d" + std::to_string(n))->currentFrame(), 1);
  enterCombination();
  EXPECT_TRUE(f_.var().flag("solvedA"));
  EXPECT_THAT(f_.log().removed, ElementsAre("docA"));  // the document goes at the solve
  EXPECT_EQ(f_.log().disables, 1);
  f_.playOut(*lock());
  EXPECT_EQ(lock()->currentFrame(), 5);
  EXPECT_EQ(f_.log().enables, 1);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));
}

// A lock whose clue is not yet seen looks it; the look lifts the moment the flag is set,
// also while the lock shows (a clue clip on the same view), and a solved lock never has it.
TEST_F(PatternClips, GatedLockLooksShutUntilItsClueIsSet) {
  using classic::patterns::PuzzleClip;
  f_.view("dial");
  auto* gated = f_.find<PuzzleClip>("lock");
  EXPECT_TRUE(gated->gateShut());
  EXPECT_DOUBLE_EQ(f_.find("lock.d2")->alpha(), PuzzleClip::kGatedAlpha);
  EXPECT_TRUE(f_.find("lock.shut")->visible());
  turn(1, 1);  // the rule is unchanged: the dials still turn
  EXPECT_EQ(f_.find("lock.d1")->currentFrame(), 2);
  EXPECT_THAT(f_.log().sounds, IsEmpty());
  // The right combination too early is refused plainly: a sound, the sign shaken under a
  // red glow for a moment, and the lock still shut.
  const double signX = f_.find("lock.shut")->x();
  turn(1, 1);
  turn(3, 3);
  EXPECT_THAT(f_.log().sounds, ElementsAre("dropfail"));
  EXPECT_EQ(f_.find("lock.shut")->filters().size(), 1u);
  f_.rt().frame(100);
  EXPECT_NE(f_.find("lock.shut")->x(), signX);
  f_.rt().frames(24);  // a second
  EXPECT_TRUE(f_.find("lock.shut")->filters().empty());
  EXPECT_DOUBLE_EQ(f_.find("lock.shut")->x(), signX);
  EXPECT_EQ(lock()->currentFrame(), 1);
  f_.view("empty");
  f_.view("dial");  // a fresh clip: the dials start again
  gated = f_.find<PuzzleClip>("lock");
  turn(1, 1);

  f_.var().setFlag("clueA");
  EXPECT_FALSE(gated->gateShut());
  EXPECT_DOUBLE_EQ(f_.find("lock.d2")->alpha(), 1);
  EXPECT_FALSE(f_.find("lock.shut")->visible());
  turn(1, 1);
  turn(3, 3);
  EXPECT_TRUE(f_.var().flag("solvedA"));

  f_.var().setFlag("clueA", false);  // only play again clears it; the look ignores a solved lock
  f_.view("empty");
  f_.view("dial");
  EXPECT_EQ(f_.find("lock")->currentFrame(), 5);
  EXPECT_FALSE(f_.find<PuzzleClip>("lock")->gateShut());
}

TEST_F(PatternClips, DialsStopOnTheirLastPosition) {
  f_.var().setFlag("clueA");
  f_.view("dial");
  turn(1, 6);  // four positions: no wrap back to 1
  EXPECT_EQ(f_.find("lock.d1")->currentFrame(), 4);
  EXPECT_TRUE(f_.find("lock.d1")->handCursor());
  // Past its target the lock cannot open until the view is entered again.
  turn(3, 3);
  EXPECT_EQ(lock()->currentFrame(), 1);
}

TEST_F(PatternClips, SolvedLockRestoresToItsLastFrameAndOffersTheRewardOnlyIfNotTaken) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "reward taken" : "reward not taken");
    f_.log() = HostLog{};
    f_.var().setFlag("solvedA");
    f_.var().setFlag("gemTaken", taken);
    f_.view("empty");
    f_.view("dial");
    EXPECT_EQ(lock()->currentFrame(), 5);
    EXPECT_FALSE(lock()->isPlaying());
    EXPECT_EQ(f_.find("lock.gem")->visible(), !taken);
    EXPECT_EQ(f_.log().offered.size(), taken ? 0u : 1u);
    EXPECT_EQ(f_.log().disables, 0);  // a restore jumps over the input lock
  }
}

// The sparkle by a reward goes when the reward is taken, and stays gone on later visits.
// Drawn over the reward (as in the art), it never takes the tap meant for the reward.
TEST_F(PatternClips, RewardGlintShowsOnlyWhileTheRewardWaits) {
  f_.var().setFlag("solvedA");
  f_.view("dial");
  EXPECT_TRUE(f_.find("lock.glint")->visible());
  const Rect over = f_.find("lock.glint")->boundsIn(nullptr);
  DisplayObject* hit = f_.rt().stage().hitTest({over.x + over.w / 2, over.y + over.h / 2});
  EXPECT_TRUE(f_.find("lock.gem")->contains(hit)) << (hit ? pathOf(*hit) : "nothing");
  f_.var().setFlag("gemTaken");  // what taking it sets
  EXPECT_FALSE(f_.find("lock.glint")->visible());
  f_.view("empty");
  f_.view("dial");
  EXPECT_FALSE(f_.find("lock.glint")->visible());
}

TEST_F(PatternClips, CountedTargetShowsExactlyItsPlacedPartsOnEveryVisit) {
  f_.var().setFlag("p2Hitted");
  f_.var().setCounter("countA", 1);
  for (int visit = 0; visit < 2; ++visit) {
    f_.view("counted");
    Clip* t = f_.find("t1");
    EXPECT_EQ(t->currentFrame(), 1);
    EXPECT_EQ(f_.find("t1.p1")->currentFrame(), 1);
    EXPECT_EQ(f_.find("t1.p2")->currentFrame(), 2);
    f_.rt().frames(3);  // the parts stay put: nothing plays
    EXPECT_EQ(f_.find("t1.p1")->currentFrame(), 1);
    EXPECT_EQ(f_.find("t1.p2")->currentFrame(), 2);
    EXPECT_EQ(f_.var().counter("countA"), 1);
    f_.view("empty");
  }
}

TEST_F(PatternClips, CountedTargetFedToItsThresholdPlaysAndComesBackAtEnd) {
  f_.view("counted");
  Clip* t = f_.find("t1");
  // What the main clip does for the second part.
  f_.var().setFlag("p1Hitted");
  f_.var().setFlag("p2Hitted");
  f_.var().setCounter("countA", 2);
  f_.find("t1.p2")->gotoAndStop(2);
  t->gotoAndPlay(2);
  EXPECT_EQ(f_.log().disables, 1);
  f_.playOut(*t);
  EXPECT_EQ(t->currentLabel(), "end");
  EXPECT_EQ(f_.log().enables, 1);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));

  f_.view("empty");
  f_.view("counted");
  EXPECT_EQ(f_.find("t1")->currentLabel(), "end");
  EXPECT_THAT(f_.log().offered, ElementsAre("gem", "gem"));
}

TEST_F(PatternClips, DelayedEndFiresAfterItsDelay) {
  f_.view("single");
  Clip* t = f_.find("t2");
  f_.var().setFlag("keyHitted");
  t->gotoAndPlay(2);
  f_.playOut(*t);
  EXPECT_EQ(t->currentFrame(), 4);
  EXPECT_EQ(f_.log().govers, 0);
  f_.rt().frame(300);
  EXPECT_EQ(f_.log().govers, 1);
}

TEST_F(PatternClips, DelayedEndIsDroppedWhenTheViewIsLeftAndRunsOnTheNextEntry) {
  f_.var().setFlag("keyHitted");
  f_.view("single");  // restores to the last frame: the delay starts
  EXPECT_EQ(f_.find("t2")->currentFrame(), 4);
  f_.rt().frame(200);
  f_.view("empty");
  f_.rt().frame(1000);
  EXPECT_EQ(f_.log().govers, 0);

  f_.view("single");
  f_.rt().frame(300);
  EXPECT_EQ(f_.log().govers, 1);
}

TEST_F(PatternClips, DelayedEndOfZeroEndsAtOnce) {
  f_.var().setFlag("keyHitted");
  f_.view("single0");
  EXPECT_EQ(f_.log().govers, 1);
  EXPECT_EQ(f_.host().currentFrame(), 1);
}

TEST_F(PatternClips, SlidePuzzleHighlightsOnlyFreeNeighbours) {
  f_.view("slide");
  f_.tap(*f_.find("puzzle.x"));
  EXPECT_TRUE(puzzle()->highlighted(3));
  EXPECT_TRUE(puzzle()->highlighted(5));
  EXPECT_FALSE(puzzle()->highlighted(4));
  EXPECT_FALSE(f_.find("puzzle.b3")->filters().empty());
  // Another token clears the first one's highlights.
  f_.tap(*f_.find("puzzle.y"));
  EXPECT_FALSE(puzzle()->highlighted(3));
  EXPECT_TRUE(f_.find("puzzle.b3")->filters().empty());
  EXPECT_TRUE(puzzle()->highlighted(4));
  EXPECT_TRUE(puzzle()->highlighted(5));
}

TEST_F(PatternClips, SlideLocksThePuzzlesOwnInputUntilTheMoveSettles) {
  f_.view("slide");
  f_.tap(*f_.find("puzzle.x"));
  f_.tap(*f_.find("puzzle.b5"));
  EXPECT_TRUE(puzzle()->sliding());
  EXPECT_EQ(f_.log().disables, 0);  // the game's input stays on
  f_.tap(*f_.find("puzzle.y"));
  EXPECT_FALSE(puzzle()->highlighted(4));
  EXPECT_EQ(puzzle()->tokenSlot("x"), 1);

  f_.rt().frame(SlidePuzzle::kSettleMs);
  EXPECT_FALSE(puzzle()->sliding());
  EXPECT_EQ(puzzle()->tokenSlot("x"), 5);
  EXPECT_EQ(puzzle()->slotVal(1), 0);
  EXPECT_EQ(puzzle()->slotVal(5), 1);
  EXPECT_FALSE(puzzle()->highlighted(3));
  EXPECT_DOUBLE_EQ(f_.find("puzzle.x")->x(), f_.find("puzzle.b5")->x());
  // From its new slot x reaches that slot's neighbours only.
  f_.tap(*f_.find("puzzle.x"));
  EXPECT_TRUE(puzzle()->highlighted(3));
  EXPECT_TRUE(puzzle()->highlighted(4));
  EXPECT_FALSE(puzzle()->highlighted(1));
}

TEST_F(PatternClips, SlidePuzzleNeedsTheGoalMarksInOrderAndItsClue) {
  f_.view("slide");
  // Swapped: each token in the other's goal slot.
  move("y", 5), move("y", 3), move("x", 5), move("x", 4);
  EXPECT_EQ(puzzle()->tokenAns("x"), 2);
  EXPECT_EQ(puzzle()->currentFrame(), 1);
  // Right order, clue not seen.
  move("x", 5), move("y", 4), move("x", 3);
  EXPECT_EQ(puzzle()->currentFrame(), 1);
  EXPECT_FALSE(f_.var().flag("solvedA"));

  f_.var().setFlag("clueA");
  f_.view("empty");
  f_.view("slide");
  move("x", 3), move("y", 4);
  EXPECT_TRUE(f_.var().flag("solvedA"));
  f_.playOut(*puzzle());
  EXPECT_EQ(puzzle()->currentFrame(), 4);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));
}

TEST_F(PatternClips, GroupedTokensGlowInTheirGroupsColourOutsideTheSlot) {
  f_.view("groupslide");
  f_.tap(*f_.find("puzzle.p"));
  const GlowFilter* g = glowOf("puzzle.m3");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->color, Color::rgb(0xEEE8ED));
  EXPECT_FALSE(g->inner);
  f_.tap(*f_.find("puzzle.q"));
  g = glowOf("puzzle.m3");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->color, Color::rgb(0xD7E531));
  // Ungrouped tokens keep the white inner glow.
  f_.view("slide");
  f_.tap(*f_.find("puzzle.x"));
  g = glowOf("puzzle.b3");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->color, Color::rgb(0xffffff));
  EXPECT_TRUE(g->inner);
}

// Besides the glow, the picked token and the slots it may go to show signs of their own,
// which follow the selection and go when the move settles.
TEST_F(PatternClips, PickedTokenAndItsLitSlotsShowTheirSigns) {
  f_.view("groupslide");
  auto shown = [this](const std::string& path) { return f_.find<DisplayObject>("puzzle." + path)->visible(); };
  EXPECT_FALSE(shown("p.ring"));
  EXPECT_FALSE(shown("m3.lit"));
  f_.tap(*f_.find("puzzle.p"));
  EXPECT_TRUE(shown("p.ring"));
  EXPECT_TRUE(shown("m3.lit"));
  EXPECT_FALSE(shown("m1.lit"));  // under the picked token, not free
  f_.tap(*f_.find("puzzle.q"));
  EXPECT_FALSE(shown("p.ring"));
  EXPECT_TRUE(shown("q.ring"));
  EXPECT_TRUE(shown("m3.lit"));
  f_.tap(*f_.find("puzzle.m3"));
  f_.rt().frame(SlidePuzzle::kSettleMs);
  EXPECT_EQ(puzzle()->tokenSlot("q"), 3);
  EXPECT_FALSE(shown("q.ring"));
  EXPECT_FALSE(shown("m3.lit"));
}

TEST_F(PatternClips, StartMarksCountUntilATokenMovesAndAnUnmarkedSlotMatchesNoGoal) {
  f_.view("groupslide");
  // p starts with its goal mark; q's start mark (3) is not its goal (0).
  EXPECT_EQ(puzzle()->tokenAns("p"), 1);
  EXPECT_EQ(puzzle()->tokenAns("q"), 3);
  // On the unmarked slot q carries no mark, not the 0 its goal wants.
  move("q", 3, "m");
  EXPECT_EQ(puzzle()->tokenAns("q"), classic::patterns::SlidePuzzleConfig::kNoMark);
  EXPECT_FALSE(f_.var().flag("solvedB"));
  // Back on m2 (mark 0) while p has never moved: solved.
  move("q", 2, "m");
  EXPECT_TRUE(f_.var().flag("solvedB"));
  EXPECT_TRUE(puzzle()->isPlaying());
}

TEST_F(PatternClips, SolvedSlidePuzzleTakesNoPressesOnLaterVisits) {
  f_.var().setFlag("solvedB");
  f_.view("groupslide");
  EXPECT_EQ(puzzle()->currentFrame(), 4);
  EXPECT_FALSE(f_.find("puzzle.q")->handCursor());
  f_.tap(*f_.find("puzzle.q"));
  EXPECT_FALSE(puzzle()->highlighted(3));
  EXPECT_EQ(f_.log().disables, 0);
}

TEST_F(PatternClips, FedPuzzleWaitsOnFrameOneAndIsSetUpOnItsWaitFrame) {
  f_.view("ring");
  EXPECT_EQ(f_.find("ring")->currentFrame(), 1);
  EXPECT_EQ(findByPath(f_.host(), "ring.t1"), nullptr);
  // The drop sends it to its wait frame; so does every later entry once it was fed.
  f_.find("ring")->gotoAndStop(2);
  EXPECT_TRUE(f_.find("ring.t2")->handCursor());
  f_.var().setFlag("keyHitted");
  f_.view("empty");
  f_.view("ring");
  auto* ring = f_.find<SlidePuzzle>("ring");
  EXPECT_EQ(ring->currentFrame(), 2);
  EXPECT_EQ(ring->slotVal(3), 0);
}

TEST_F(PatternClips, TapMovesATokenStraightIntoItsFreeNeighbourAndSettlesWhenTheSlideEnds) {
  f_.var().setFlag("keyHitted");
  f_.view("ring");
  auto* ring = f_.find<SlidePuzzle>("ring");
  f_.tap(*f_.find("ring.t1"));  // its only neighbour is taken
  EXPECT_FALSE(ring->sliding());
  f_.tap(*f_.find("ring.t2"));
  EXPECT_TRUE(ring->sliding());
  EXPECT_FALSE(ring->highlighted(3));
  f_.rt().frame(SlidePuzzle::kSlideMs / 2);
  EXPECT_EQ(ring->tokenSlot("t2"), 2);
  f_.rt().frame(SlidePuzzle::kSlideMs / 2);
  EXPECT_FALSE(ring->sliding());
  EXPECT_EQ(ring->tokenSlot("t2"), 3);
  EXPECT_DOUBLE_EQ(f_.find("ring.t2")->x(), f_.find("ring.r3")->x());
  // Solved on that slide: it plays from the frame after its wait frame.
  EXPECT_TRUE(f_.var().flag("solvedD"));
  EXPECT_EQ(f_.log().disables, 1);
  f_.playOut(*ring);
  EXPECT_EQ(ring->currentFrame(), 5);
  f_.rt().frame(300);
  EXPECT_EQ(f_.log().govers, 1);
}

TEST_F(PatternClips, SequenceLockListensOnlyToItsNextButtonOnceItsClueIsSeen) {
  f_.view("sequence");
  auto* lock = f_.find<SequenceLock>("lock");
  EXPECT_EQ(lock->armed(), 0);
  f_.tap(*f_.find("lock.b1"));
  EXPECT_EQ(f_.find("lock.b1")->currentFrame(), 1);

  f_.var().setFlag("clueA");
  f_.view("empty");
  f_.view("sequence");
  lock = f_.find<SequenceLock>("lock");
  f_.tap(*f_.find("lock.b2"));  // out of order: nothing
  EXPECT_EQ(f_.find("lock.b2")->currentFrame(), 1);
  EXPECT_EQ(lock->armed(), 1);
  f_.tap(*f_.find("lock.b1"));
  f_.tap(*f_.find("lock.b1"));  // once pressed it listens no more
  EXPECT_EQ(lock->armed(), 2);
  f_.rt().frames(4);
  EXPECT_EQ(f_.find("lock.b1")->currentFrame(), 3);  // pressed buttons stay pressed
  f_.tap(*f_.find("lock.b2"));
  f_.tap(*f_.find("lock.b3"));
  EXPECT_FALSE(f_.var().flag("solvedC"));
  EXPECT_EQ(lock->currentFrame(), 1);
  f_.rt().frame(300);
  EXPECT_TRUE(f_.var().flag("solvedC"));
  f_.playOut(*lock);
  EXPECT_EQ(lock->currentFrame(), 4);
  EXPECT_THAT(f_.log().offered, ElementsAre("gem"));
}

TEST_F(PatternClips, SequenceLockLeftWhileItWaitsStaysShutAndASolvedOneArmsNothing) {
  f_.var().setFlag("clueA");
  f_.view("sequence");
  for (const char* b : {"lock.b1", "lock.b2", "lock.b3"}) f_.tap(*f_.find(b));
  f_.view("empty");
  f_.rt().frame(1000);
  EXPECT_FALSE(f_.var().flag("solvedC"));

  f_.var().setFlag("solvedC");
  f_.view("sequence");
  auto* lock = f_.find<SequenceLock>("lock");
  EXPECT_EQ(lock->currentFrame(), 4);
  EXPECT_EQ(lock->armed(), 0);
  EXPECT_FALSE(f_.find("lock.b1")->handCursor());
  f_.tap(*f_.find("lock.b1"));
  EXPECT_EQ(f_.find("lock.b1")->currentFrame(), 1);
}

TEST_F(PatternClips, LoopingClueLoopsByItselfUntilHeldAndComesBackHeld) {
  f_.view("loopclue");
  Clip* clue = f_.find("clue");
  int highest = 0;
  for (int i = 0; i < 20; ++i) {
    f_.rt().frame();
    highest = std::max(highest, clue->currentFrame());
    EXPECT_GE(clue->currentFrame(), 2);
  }
  EXPECT_EQ(highest, 3);  // frame 4 sends it back to 2 on arrival
  EXPECT_FALSE(f_.var().flag("clueB"));
  clue->gotoAndStop(6);  // what the drop does
  f_.rt().frames(3);
  EXPECT_EQ(clue->currentFrame(), 6);
  EXPECT_TRUE(f_.var().flag("clueB"));

  f_.var().setFlag("clueB", false);
  f_.var().setFlag("p1Hitted");
  f_.view("empty");
  f_.view("loopclue");
  EXPECT_EQ(f_.find("clue")->currentFrame(), 6);
  EXPECT_FALSE(f_.find("clue")->isPlaying());
  EXPECT_TRUE(f_.var().flag("clueB"));
}

}  // namespace
}  // namespace eq::test
