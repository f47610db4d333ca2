// Ostrel's locks, keypad, ball puzzle and clue clips with their real table rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "classic/patterns/slide_puzzle.h"
#include "classic/patterns/counter_lock.h"
#include "tests/games/ostrel/ostrel_fixture.h"

namespace eq::test {
namespace {

using classic::patterns::SlidePuzzle;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class OstrelLocks : public OstrelClips {
 protected:
  void pressTimes(const std::string& path, int times) {
    for (int i = 0; i < times; ++i) f().tap(*clip(path));
  }
  // Dials start on 1 and each tap moves them on by one, so a target of 4 takes three taps and a
  // target of 1 none. This holds only on a freshly entered view; dials already turned would run
  // past their targets.
  void enter(const classic::patterns::DialLockConfig& row) {
    for (size_t i = 0; i < row.targets.size(); ++i) pressTimes("lock.d" + std::to_string(i + 1), row.targets[i] - 1);
  }
  // Looks through the rows of all dial locks, not just the one on show, so a lock that sets
  // another's flag is caught as well.
  std::vector<std::string> solvedFlags() {
    std::vector<std::string> out;
    for (const auto& row : table_->dialLocks) {
      if (f().var().flag(row.solved)) out.push_back(row.solved);
    }
    return out;
  }
  std::shared_ptr<const classic::patterns::PatternTable> table_ = ostrelTable();
};

TEST_F(OstrelLocks, EachDialLockOpensWithItsOwnSolutionOnceItsClueIsSeen) {
  for (const auto& row : table_->dialLocks) {
    SCOPED_TRACE(row.className);
    // State and host log start afresh for each row, so the removals, offers and lock counts
    // checked below belong to this lock alone.
    f().var().resetVar();
    f().log() = HostLog{};
    f().view(row.className);
    EXPECT_EQ(clip("lock")->className(), row.className);
    enter(row);
    EXPECT_THAT(solvedFlags(), IsEmpty());  // clue not seen yet

    f().var().setFlag(row.clue);
    // Going through another view brings the dials back to 1, from where enter() counts its taps.
    f().view("empty");
    f().view(row.className);
    enter(row);
    EXPECT_THAT(solvedFlags(), ElementsAre(row.solved));
    // Documents leave the strip at the solve (Rect1Dial3Lock: paper1, Round1Dial3Lock: paper2).
    if (row.document.empty()) {
      EXPECT_THAT(f().log().removed, IsEmpty());
    } else {
      EXPECT_THAT(f().log().removed, ElementsAre(row.document));
    }
    f().playOut(*clip("lock"));
    EXPECT_EQ(clip("lock")->currentFrame(), row.plan.last);
    // Input is locked once and released once around the opening; a disable without its enable
    // would leave the player unable to tap.
    EXPECT_EQ(f().log().disables, 1);
    EXPECT_EQ(f().log().enables, 1);
    EXPECT_THAT(f().log().offered, ElementsAre(row.final.reward));
  }
}

TEST_F(OstrelLocks, SwitchesStayOnAndDialsStopAtNine) {
  f().view("Bell1SwitchLock");
  pressTimes("lock.d3", 3);
  EXPECT_EQ(clip("lock.d3")->currentFrame(), 2);
  f().view("Round2Dial4Lock");
  // Twelve taps from 1 would reach 13, so a dial that wrapped after nine would end on 4; resting
  // on 9 shows that it stops.
  pressTimes("lock.d1", 12);
  EXPECT_EQ(clip("lock.d1")->currentFrame(), 9);
}

class Keypad : public OstrelClips {
 protected:
  void click(int k, int times) {
    for (int i = 0; i < times; ++i) f().tap(*clip("lock.b" + std::to_string(k)));
  }
  // Counts start at 1, not 0, so these clicks leave b1 on 5, b2 on 4 and b3 on 6.
  void solution() {
    click(1, 4), click(2, 3), click(3, 5);
  }
  classic::patterns::CounterLock* lock() { return f().find<classic::patterns::CounterLock>("lock"); }
};

TEST_F(Keypad, OpensOnTheReadCombinationAndClearsItsPaperOnTheNextEntry) {
  f().var().setFlag("clueseen9");
  f().view("NineCounterLock");
  click(2, 1);
  EXPECT_GT(clip("lock.b2")->currentFrame(), 1);  // the press animation runs ...
  f().rt().frames(5);
  EXPECT_EQ(clip("lock.b2")->currentFrame(), 1);  // ... once
  // With the single press above, b2 gets 1 + 2 = 3 clicks, as in solution(). The presses are
  // spread out on purpose: the buttons need no fixed order, only the right totals.
  click(1, 4), click(3, 5), click(2, 2);
  EXPECT_TRUE(f().var().flag("puzzle1Hitted"));
  EXPECT_THAT(f().log().removed, IsEmpty());  // paper3 stays for now
  f().playOut(*lock());
  EXPECT_EQ(lock()->currentFrame(), lock()->config().plan.last);
  // This flag is also the one the ball puzzle needs before it opens.
  EXPECT_TRUE(f().var().flag("clueseen8"));

  f().view("empty");
  f().view("NineCounterLock");
  EXPECT_EQ(lock()->currentFrame(), lock()->config().plan.last);
  EXPECT_THAT(f().log().removed, ElementsAre("paper3"));
}

TEST_F(Keypad, OneClickTooManySpoilsItUntilTheViewIsEnteredAgain) {
  f().var().setFlag("clueseen9");
  f().view("NineCounterLock");
  click(1, 5);  // one too many on b1
  click(2, 3), click(3, 5);
  // Five clicks on top of the starting 1 make 6. The count does not wrap or go back, so the right
  // clicks on the other buttons cannot mend it.
  EXPECT_EQ(lock()->count(1), 6);
  EXPECT_FALSE(f().var().flag("puzzle1Hitted"));
  // A press on a button outside the combination does not open the lock either.
  click(9, 1);
  EXPECT_FALSE(f().var().flag("puzzle1Hitted"));

  f().view("empty");
  f().view("NineCounterLock");
  EXPECT_EQ(lock()->count(1), 1);
  solution();
  EXPECT_TRUE(f().var().flag("puzzle1Hitted"));
}

TEST_F(Keypad, StaysShutUntilItsPaperIsRead) {
  f().view("NineCounterLock");
  solution();
  EXPECT_FALSE(f().var().flag("puzzle1Hitted"));
  EXPECT_EQ(lock()->currentFrame(), 1);
}

class Balls : public OstrelClips {
 protected:
  SlidePuzzle* puzzle() { return f().find<SlidePuzzle>("puzzle"); }
  // Moves ball aN along the slots given, one step each.
  void route(int ball, std::initializer_list<int> slots) {
    // Each step is two taps, one to pick the ball and one on the slot, with a settling frame
    // before the next. The ASSERT ends only this route, so the test goes on with its next line.
    for (int s : slots) {
      f().tap(*clip("puzzle.a" + std::to_string(ball)));
      ASSERT_TRUE(puzzle()->highlighted(s)) << "a" << ball << " cannot reach b" << s;
      f().tap(*clip("puzzle.b" + std::to_string(s)));
      f().rt().frame(SlidePuzzle::kSettleMs);
    }
  }
  // a4 to a1 start on b1 to b4 and must end on b24 to b21, so the balls swap sides with diagonal
  // steps. Each one reaches its pocket before the next sets out, which keeps shared slots such as
  // b10 and b14 free.
  void crossInReverse() {
    route(4, {5, 10, 15, 20, 24});
    route(3, {6, 10, 15, 19, 23});
    route(2, {7, 10, 14, 18, 22});
    route(1, {8, 11, 14, 17, 21});
  }
};

TEST_F(Balls, NeighboursFollowTheBoard) {
  auto table = ostrelTable();
  const auto& row = table->slidePuzzles.at(0);
  ASSERT_EQ(row.className, "BallCrossingPuzzle");
  ASSERT_EQ(row.slots, 24);
  // Slots 5 to 20 form a square of four by four: b10 is row 1, column 1, and touches 5, 6, 7, 9,
  // 11, 13, 14 and 15.
  auto cell = [](int s) { return std::make_pair((s - 5) / 4, (s - 5) % 4); };
  for (int s = 1; s <= 24; ++s) {
    SCOPED_TRACE("b" + std::to_string(s));
    std::vector<int> expected;
    // A start leads only down, b2 to b6 for instance, and no slot lists a start as its neighbour,
    // so there is no way back.
    if (s <= 4) expected = {s + 4};
    if (s > 20) expected = {s - 4};
    if (s >= 5 && s <= 20) {
      for (int o = 5; o <= 20; ++o) {
        auto [r, c] = cell(s);
        auto [ro, co] = cell(o);
        if (o != s && std::abs(r - ro) <= 1 && std::abs(c - co) <= 1) expected.push_back(o);
      }
      // The bottom row also leads to the pocket beneath, b17 to b21. Added last, the pocket keeps
      // `expected` in ascending order, as the comparison with the sorted `got` needs.
      if (s >= 17) expected.push_back(s + 4);
    }
    std::vector<int> got = row.neighbours[s - 1];
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
  }
}

TEST_F(Balls, ABallLeavesItsStartForGoodAndMayClimbBackFromAGoalPocket) {
  f().view("BallCrossingPuzzle");
  route(4, {5});
  f().tap(*clip("puzzle.a4"));
  // b1, where a4 began, lies right above b5 and is empty, yet is not offered.
  EXPECT_FALSE(puzzle()->highlighted(1));
  route(4, {9, 13, 17, 21});
  EXPECT_EQ(puzzle()->tokenAns("a4"), 1);
  f().tap(*clip("puzzle.a4"));
  EXPECT_TRUE(puzzle()->highlighted(17));
  EXPECT_FALSE(puzzle()->highlighted(22));
  route(4, {17});
  EXPECT_EQ(puzzle()->tokenSlot("a4"), 17);
  // Climbing out must clear the record on both the ball and the pocket, or the ball would still
  // count as standing in a goal.
  EXPECT_EQ(puzzle()->tokenAns("a4"), 0);
  EXPECT_EQ(puzzle()->slotVal(21), 0);
}

TEST_F(Balls, OnlyTheReversedOrderOpensAndOnlyAfterTheKeypad) {
  f().view("BallCrossingPuzzle");
  // Straight down: every ball in a goal pocket, but not its own.
  route(4, {5, 9, 13, 17, 21});
  route(3, {6, 10, 14, 18, 22});
  route(2, {7, 11, 15, 19, 23});
  route(1, {8, 12, 16, 20, 24});
  EXPECT_EQ(puzzle()->currentFrame(), 1);

  f().view("empty");
  f().view("BallCrossingPuzzle");
  crossInReverse();
  EXPECT_EQ(puzzle()->currentFrame(), 1);  // clueseen8 not yet set
  EXPECT_FALSE(f().var().flag("purple1Taken"));

  f().var().setFlag("clueseen8");
  // The balls already stand in the right order, so the view is entered anew to put them back on
  // their starts and play the crossing again.
  f().view("empty");
  f().view("BallCrossingPuzzle");
  crossInReverse();
  EXPECT_TRUE(f().var().flag("purple1Taken"));
  f().playOut(*puzzle());
  EXPECT_EQ(puzzle()->currentFrame(), 10);
  EXPECT_THAT(f().log().offered, ElementsAre("key1"));
}

TEST_F(OstrelClips, SolvedPuzzlesComeBackOpenWithTheirRewardHiddenOnceTaken) {
  // purple1Taken marks this puzzle as solved, while key1Taken concerns its reward; the first opens
  // the clip on frame 10 and the second hides the key.
  f().var().setFlag("purple1Taken");
  f().var().setFlag("key1Taken");
  f().view("BallCrossingPuzzle");
  EXPECT_EQ(f().find("puzzle")->currentFrame(), 10);
  EXPECT_FALSE(f().find("puzzle.key1")->visible());
  EXPECT_THAT(f().log().hidden, ElementsAre("key1"));
}

TEST_F(OstrelClips, CluesAreSeenWhenShown) {
  f().view("Clue5Picture");
  EXPECT_TRUE(f().var().flag("clueseen5"));
  EXPECT_FALSE(f().find("clue5")->isPlaying());

  f().view("Clue3Animation");
  Clip* clue = f().find("clue3");
  while (clue->currentFrame() < 30) f().rt().frame();
  EXPECT_FALSE(f().var().flag("clueseen3"));
  // A single frame separates the two checks: the clue is unseen on frame 30 and seen on 31, so
  // leaving the view earlier does not count.
  f().rt().frame();
  EXPECT_EQ(clue->currentFrame(), 31);
  EXPECT_TRUE(f().var().flag("clueseen3"));
  f().rt().frames(12);
  EXPECT_TRUE(clue->isPlaying());  // it loops
  EXPECT_LT(clue->currentFrame(), 31);
}

}  // namespace
}  // namespace eq::test
