// Vantor's locks and slide puzzles with their real rows and art, as a player works them.
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "classic/patterns/sequence_lock.h"
#include "games/vantor/vantor_module.h"
#include "tests/games/vantor/vantor_game.h"

namespace eq::test {
namespace {

using Moves = std::vector<std::pair<const char*, const char*>>;

// Starts each test on p1 of a running game and adds two ways to play a list of moves: slide() taps
// both piece and square, while ring() taps only the piece and uses the slot name as the expected
// result.
class VantorPuzzles : public VantorGame {
 protected:
  // The base set-up has to come first, since play() taps in the movie it starts.
  void SetUp() override {
    VantorGame::SetUp();
    play();
  }
  // Highlight moves: the piece, then the lit square; each settles 301 ms after the press.
  void slide(const Moves& moves) {
    for (const auto& [token, slot] : moves) {
      tap(std::string("puzzle.") + token);
      tap(std::string("puzzle.") + slot);
      // Outlasts the 301 ms settle, so the next piece is pressed on a board at rest.
      wait(350);
    }
  }
  // Tap moves on the door's ring: each slide settles when it ends.
  void ring(const Moves& moves) {
    for (const auto& [token, slot] : moves) {
      SCOPED_TRACE(token);
      tap(std::string("anim10.") + token);
      wait(350);
      // Skipping the slot's leading letter leaves its number: "a10" is compared as 10. With ten
      // slots and nine wheels only one slot is free, so a tap on the wheel alone decides where it
      // goes.
      EXPECT_EQ(puzzle("anim10")->tokenSlot(token), std::atoi(slot + 1));
    }
  }
};

// Each lock gets its right code twice, first without its clue flag and then with it, so the flag
// is the only thing that can explain the different result.
TEST_F(VantorPuzzles, EachDialLockOpensWithItsCodeOnlyOnceItsClueIsSeen) {
  auto table = vantor::vantorPuzzleTable(300);
  ASSERT_TRUE(table) << table.error().message();
  const std::map<std::string, std::string> viewOf = {
      {"Rect1Dial5Lock", "p10"}, {"Rect2Dial3Lock", "p7"}, {"Paper1Dial3Lock", "p13"}, {"Round2Dial3Lock", "p17"}};
  // A lock class added to the table also needs an entry in viewOf, because at() throws for a name
  // it does not hold.
  for (const auto& row : table.value()->dialLocks) {
    SCOPED_TRACE(row.className);
    auto enterCode = [&] {
      // Dials start on 1, so a target of n takes n - 1 presses: 9 takes eight, and 1 takes none.
      for (size_t i = 0; i < row.targets.size(); ++i) press("lock.d" + std::to_string(i + 1), row.targets[i] - 1);
    };
    enter(viewOf.at(row.className));
    ASSERT_EQ(clip("lock")->className(), row.className);
    enterCode();
    EXPECT_FALSE(var().flag(row.solved));
    var().setFlag(row.clue);
    // Leaving and coming back puts the dials on 1 again; without it the second round of presses
    // would start from the code already entered and miss it.
    enter("p1");
    enter(viewOf.at(row.className));
    enterCode();
    EXPECT_TRUE(var().flag(row.solved));
    wait(800);
    EXPECT_EQ(clip("lock")->currentFrame(), row.plan.last);
    EXPECT_TRUE(find("lock." + row.final.reward)->visible());
  }
}

TEST_F(VantorPuzzles, KnifeLockIgnoresEveryPressUntilTheCardIsSeenThenOpensInOrder) {
  enter("p19");
  for (const char* b : {"lock.b1", "lock.b2", "lock.b3"}) tap(b);
  wait(400);
  EXPECT_FALSE(var().flag("wood2Taken"));
  EXPECT_EQ(clip("lock.b1")->currentFrame(), 1);

  enter("p3");
  // Only the visit to p12 sets the flag here; the test never writes it directly.
  enter("p12");
  EXPECT_TRUE(var().flag("clueseen5"));
  enter("p19");
  tap("lock.b3");  // out of order
  tap("lock.b1");
  tap("lock.b3");  // still out of order
  tap("lock.b2");
  // Of the four taps only b1 and b2, in that order, were accepted, so the lock now waits for
  // button 3. The wrong taps on b3 neither advanced it nor sent it back to the start.
  EXPECT_EQ(dynamic_cast<classic::patterns::SequenceLock*>(find("lock"))->armed(), 3);
  tap("lock.b3");
  // The last press does not set the flag at once; it is set within the 320 ms that follow.
  EXPECT_FALSE(var().flag("wood2Taken"));
  wait(320);
  EXPECT_TRUE(var().flag("wood2Taken"));
  wait(600);
  EXPECT_EQ(clip("lock")->currentFrame(), 9);
  EXPECT_TRUE(find("lock.knife1")->visible());
  // Opened, its buttons never listen again.
  enter("p3");
  enter("p19");
  EXPECT_EQ(clip("lock")->currentFrame(), 9);
  tap("lock.b1");
  EXPECT_EQ(clip("lock.b1")->currentFrame(), 1);
}

// Pieces a1 and a3 belong on b1 and b3, a4 and a5 on b4 and b5. The first list ends with a3 on b1,
// a1 on b3, a4 on b4 and a5 on b5; the second swaps both pairs.
TEST_F(VantorPuzzles, DiagonalBoardTakesEitherOrderWithinAGroupButOnlyOnceTheDiagramIsSeen) {
  const Moves pearlRisingLimeFalling = {{"a1", "b15"}, {"a3", "b16"}, {"a4", "b12"}, {"a3", "b1"},
                                        {"a4", "b4"},  {"a5", "b19"}, {"a1", "b3"},  {"a5", "b5"}};
  const Moves otherOrder = {{"a1", "b12"}, {"a3", "b19"}, {"a4", "b16"}, {"a1", "b1"},
                            {"a4", "b5"},  {"a5", "b15"}, {"a3", "b3"},  {"a5", "b4"}};
  enter("p25");
  slide(pearlRisingLimeFalling);
  // The pieces do move before the diagram is seen; only the solution is withheld, so flag and
  // frame stay as they were.
  EXPECT_EQ(puzzle("puzzle")->tokenSlot("a3"), 1);
  EXPECT_FALSE(var().flag("wood3Hitted"));
  EXPECT_EQ(clip("puzzle")->currentFrame(), 1);

  // The first pass repeats the very moves that just failed, now with the clue flag set.
  for (const Moves* moves : {&pearlRisingLimeFalling, &otherOrder}) {
    var().resetVar();
    var().setFlag("clueseen8");
    // Going through another view brings the board back with its pieces at their starting squares,
    // where both lists begin.
    enter("p4");
    enter("p25");
    // A press lights the free squares in the piece's group colour.
    tap("puzzle.a4");
    EXPECT_FALSE(find("puzzle.b12")->filters().empty());
    slide(*moves);
    EXPECT_TRUE(var().flag("wood3Hitted"));
    wait(800);
    EXPECT_EQ(clip("puzzle")->currentFrame(), 15);
  }
}

// Wheels start on the slots of their own number with a10 free. After fourteen slides b6 to b9 fill
// a1 to a4, b2 to b4 fill a6 to a8, b5 has not moved and b1 waits on a10. Its slide to a9
// completes the ring.
TEST_F(VantorPuzzles, RingOpensOnItsCompletingSlideWithB5LeftOnA5) {
  // Set before entering, so the ring is ready to move without dragging the key onto it.
  var().setFlag("double1Hitted");
  enter("p31");
  ring({{"b1", "a10"}, {"b9", "a1"}, {"b8", "a9"}, {"b2", "a8"}, {"b3", "a2"}, {"b7", "a3"}, {"b6", "a7"}, {"b4", "a6"},
        {"b7", "a4"}, {"b6", "a3"}, {"b2", "a7"}, {"b3", "a8"}, {"b9", "a2"}, {"b8", "a1"}});
  EXPECT_FALSE(var().flag("wood1Hitted"));
  ring({{"b1", "a9"}});
  EXPECT_TRUE(var().flag("wood1Hitted"));
  EXPECT_GE(clip("anim10")->currentFrame(), 3);
}

// This route ends with b9 on a1 and b8 on a2, the reverse of the test above, so the order inside a
// group does not matter.
TEST_F(VantorPuzzles, RingStaysShutWhileAWheelRestsOnA10AndOpensWhenB5MovesOff) {
  var().setFlag("double1Hitted");
  enter("p31");
  // With every gold wheel home, b5 resting on the unmarked a10 keeps it shut.
  ring({{"b1", "a10"}, {"b9", "a1"}, {"b1", "a9"}, {"b5", "a10"}, {"b4", "a5"}, {"b6", "a4"}, {"b7", "a6"}, {"b3", "a7"},
        {"b2", "a3"}, {"b8", "a2"}, {"b3", "a8"}, {"b2", "a7"}, {"b6", "a3"}, {"b7", "a4"}, {"b4", "a6"}});
  // Slots 1 to 4 are home for b6 to b9, whichever wheel lies on which.
  for (int k = 6; k <= 9; ++k) EXPECT_LE(puzzle("anim10")->tokenSlot("b" + std::to_string(k)), 4);
  EXPECT_EQ(puzzle("anim10")->tokenSlot("b5"), 10);
  EXPECT_FALSE(var().flag("wood1Hitted"));
  ring({{"b5", "a5"}});
  EXPECT_TRUE(var().flag("wood1Hitted"));
  wait(1000);
  EXPECT_EQ(clip("anim10")->currentFrame(), 24);
  // Covers the 300 ms between the door's last frame and the end view.
  wait(400);
  EXPECT_EQ(view(), "gover");
}

}  // namespace
}  // namespace eq::test
