// Pimbly's module and its two embedded tables agree with each other and with the rules the
// game is built on: every puzzle class registered, every field declared, the end at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "classic/content.h"
#include "games/pimbly/pimbly_module.h"
#include "tests/games/pimbly/pimbly_fixture.h"

namespace eq::test {
namespace {

using classic::patterns::DropTargetConfig;

TEST(PimblyModule, RegistersTheMainClipAndEveryPuzzleClass) {
  ModuleRegistry modules;
  registerPimblyModule(modules);
  ASSERT_TRUE(modules.has(kPimblyModule));
  auto classes = modules.classesOf(kPimblyModule);
  for (const char* name :
       {"ClassicGame", "FlagCountDropTarget", "SingleDropTarget", "PressButton", "Round1TapReveal", "Round3TapReveal",
        "Stick2TapReveal", "Stick3TapReveal", "NoRewardTapReveal", "FourDialRound4Lock", "FourDialPiece2Lock",
        "FourDialStick4Lock", "Piece1TileLock", "Round5CounterLock", "ColourSortPuzzle", "TileSwapPuzzle"}) {
    EXPECT_TRUE(classes->has(name)) << name;
  }
}

TEST(PimblyModule, PuzzleTableAgreesWithTheContentTables) {
  auto content = classic::parseClassicContent(pimbly::pimblyTablesJson(), "pimbly_tables.json");
  ASSERT_TRUE(content) << content.error().message();
  auto parsed = pimbly::pimblyPuzzleTable(content->variant.delayedEndMs);
  ASSERT_TRUE(parsed) << parsed.error().message();
  const auto& table = parsed.value();
  std::set<std::string> fields(content->flags.begin(), content->flags.end());
  for (const std::string& name : table->fieldNames()) EXPECT_TRUE(fields.count(name)) << name;
  EXPECT_TRUE(content->counters.empty());  // its multi-part targets count their flags
  ASSERT_EQ(content->dropTargets.size(), table->dropTargets.size());
  for (const auto& row : content->dropTargets) {
    SCOPED_TRACE(row.target);
    const DropTargetConfig* mine = table->dropTarget(row.target);
    ASSERT_NE(mine, nullptr);
    if (row.kind == classic::DropKind::Set) {
      EXPECT_EQ(mine->kind, DropTargetConfig::Kind::FlagCount);
      EXPECT_EQ(mine->parts, row.accepts);
      EXPECT_EQ(row.threshold, static_cast<int>(row.accepts.size()));
      EXPECT_EQ(mine->plan.inputOn, 0);  // never locks input
    } else {
      EXPECT_EQ(mine->kind, DropTargetConfig::Kind::Single);
      EXPECT_THAT(row.accepts, ::testing::ElementsAre(mine->item));
    }
  }
  const DropTargetConfig* exit = table->dropTarget("key1hit_mc");
  EXPECT_TRUE(exit->final.endGame);
  EXPECT_EQ(exit->final.endDelayMs, 0);  // the end comes at once on the last frame
  EXPECT_EQ(exit->plan.inputOn, 29);
  EXPECT_EQ(exit->plan.last, 30);
}

}  // namespace
}  // namespace eq::test
