// Quenby's module and its two embedded tables: they parse, and say what the game needs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/quenby/clip_config.h"
#include "games/quenby/quenby_module.h"
#include "saving/content.h"

namespace eq::test {
namespace {

// Every expected name is looked up separately and streamed into its own check, so a failed run
// lists each missing class, not just the first.
TEST(QuenbyModule, RegistersTheEngineAndEverySceneClipClass) {
  ModuleRegistry modules;
  registerQuenbyModule(modules);
  // Fatal, so the class list is not asked for under a module name that was never registered.
  ASSERT_TRUE(modules.has(kQuenbyModule));
  auto classes = modules.classesOf(kQuenbyModule);
  for (const char* name : {"GameMc", "containermc", "MapMarker", "ItemPickup", "DoorClip", "SwitchDoorClip",
                           "DigitLock", "SequenceLock", "TwoStageTarget", "SharedItemTarget", "SingleTarget",
                           "CountTarget", "SetTarget", "EndTarget", "GamePausePanel", "Snowflake", "InertOverlay"}) {
    EXPECT_TRUE(classes->has(name)) << name;
  }
}

// Both parse results are asserted before they are read through, so a table that fails to parse
// stops the test with the parser's own message.
TEST(QuenbyTables, ParseAndHoldTheGamesRules) {
  auto rules = saving::parseSavingContent(quenby::quenbyRulesJson(), quenby::kRulesFile);
  ASSERT_TRUE(rules) << rules.error().message();
  EXPECT_EQ(rules->highestItem(), 29);
  EXPECT_EQ(rules->tooltips[27], "Star");
  // Fatal because the checks below index rows 0 and 12, and 12 is the last valid index of 13 rows.
  ASSERT_EQ(rules->dropRules.size(), 13u);
  EXPECT_EQ(rules->dropRules[0].target, "board2");
  EXPECT_EQ(rules->dropRules[12].view, "iner2");
  EXPECT_EQ(rules->dropRules[12].thenSets, "seen_c7");
  auto clips = quenby::parseClipTable(quenby::quenbyClipsJson(), quenby::kClipsFile);
  ASSERT_TRUE(clips) << clips.error().message();
  EXPECT_EQ(clips->digitLocks.size(), 5u);
  EXPECT_EQ(clips->doors.size(), 4u);
}

}  // namespace
}  // namespace eq::test
