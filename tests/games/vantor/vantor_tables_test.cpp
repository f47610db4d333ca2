// Vantor's module, its two embedded tables and its movie agree with each other.
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "classic/content.h"
#include "games/vantor/vantor_module.h"

namespace eq::test {
namespace {

// Covers the shared engine classes as well as Vantor's own, since the movie's clips need both from
// the one module.
TEST(VantorModule, RegistersTheMainClipAndEveryPuzzleClass) {
  ModuleRegistry modules;
  registerVantorModule(modules);
  auto classes = modules.classesOf(kVantorModule);
  for (const char* name : {"ClassicGame", "TouchEffect", "CountedDropTarget", "SingleDropTarget", "LatchButton",
                           "Rect1Dial5Lock", "Rect2Dial3Lock", "Paper1Dial3Lock", "Round2Dial3Lock", "KnifeSequenceLock",
                           "DiagonalSwapPuzzle", "RingSwapPuzzle", "HammerClueAnimation"}) {
    EXPECT_TRUE(classes->has(name)) << name;
  }
}

// Two tables describe the same drop targets, one for the game's rules and one for the puzzle
// clips. Each row is compared across both, so a change made in only one of them fails here.
TEST(VantorModule, TablesAndPuzzleRowsNameOnlyTheStoresFieldsAndAgreeOnEveryTarget) {
  auto content = classic::parseClassicContent(vantor::vantorTablesJson(), vantor::kTablesFile);
  ASSERT_TRUE(content) << content.error().message();
  // The end delay is handed from the first table to the second, which is how the ring's row comes
  // to hold the 300 checked at the end.
  auto table = vantor::vantorPuzzleTable(content->variant.delayedEndMs);
  ASSERT_TRUE(table) << table.error().message();
  std::set<std::string> fields(content->flags.begin(), content->flags.end());
  // Flags and counters share one set because fieldNames() returns names of either kind.
  fields.insert(content->counters.begin(), content->counters.end());
  for (const std::string& name : table.value()->fieldNames()) EXPECT_TRUE(fields.count(name)) << name;
  // Twenty items, eleven targets, one document, six clues.
  int taken = 0;
  // Adds one for each flag that ends in "Taken" and does not start with "wood": circle4Taken
  // counts, wood2Taken does not.
  for (const auto& f : content->flags) taken += f.ends_with("Taken") && f.rfind("wood", 0) != 0;
  EXPECT_EQ(taken, 20);
  EXPECT_EQ(content->dropTargets.size(), 11u);
  // Fatal, as the next checks read the first document.
  ASSERT_EQ(content->documents.size(), 1u);
  EXPECT_EQ(content->documents[0].item, "bell2");
  EXPECT_EQ(content->documents[0].removeWhen, "circle4Taken");
  for (const auto& row : content->dropTargets) {
    SCOPED_TRACE(row.target);
    // Null means the puzzle table has no row for this target, which is accepted only for the two
    // names in the else branch.
    if (const auto* mine = table.value()->dropTarget(row.target)) {
      // A counted target must match in its parts, counter and threshold; any other kind accepts
      // exactly one item, the one its puzzle row names.
      if (row.kind == classic::DropKind::Counted) {
        EXPECT_EQ(mine->parts, row.accepts);
        EXPECT_EQ(mine->counter, row.counter);
        EXPECT_EQ(mine->threshold, row.threshold);
      } else {
        EXPECT_THAT(row.accepts, ::testing::ElementsAre(mine->item));
      }
    } else {
      // The two targets that are clips of their own: the hammer's clue and the door's ring.
      EXPECT_THAT(row.target, ::testing::AnyOf("anim1", "anim10"));
    }
  }
  // The ring is expected to be the last slide puzzle row, so a row appended after it fails the
  // class name check.
  const auto& ring = table.value()->slidePuzzles.back();
  EXPECT_EQ(ring.className, "RingSwapPuzzle");
  EXPECT_TRUE(ring.final.endGame);
  EXPECT_EQ(ring.final.endDelayMs, 300);
}

}  // namespace
}  // namespace eq::test
