#include <gtest/gtest.h>

#include "classic/patterns/pattern_config.h"

namespace eq::classic::patterns {
namespace {

TEST(PatternConfig, ReadsRowsWithDefaults) {
  auto t = parsePatternTable(R"({
    "dropTargets": [{"target": "anim1", "kind": "counted", "parts": ["bell1", "bell2"], "counter": "hittedNum1",
                     "threshold": 2, "inputOff": 2, "inputOn": 8, "last": 9, "reward": "paper1"}],
    "dialLocks": [{"class": "L", "targets": [2, 1], "solved": "open1"}],
    "slidePuzzles": [{"class": "S", "slots": 3, "tokens": {"a": 1}, "marks": {"b3": 7},
                      "neighbours": {"b1": [2], "2": [3]}, "goal": {"a": 7}, "solved": "s"}]})",
                             "t.json");
  ASSERT_TRUE(t) << t.error().message();
  const DropTargetConfig* a = t->dropTarget("anim1");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->plan.inputOn, 8);
  EXPECT_EQ(a->final.reward, "paper1");
  EXPECT_EQ(t->dialLocks[0].plan.inputOn, 0);  // no input lock unless the row gives one
  EXPECT_EQ(t->dialLocks[0].plan.inputOff, 0);
  EXPECT_EQ(t->slidePuzzles[0].neighbours[0], std::vector<int>{2});
  EXPECT_EQ(t->slidePuzzles[0].marks.at(3), 7);
  EXPECT_EQ(t->fieldNames(), (std::vector<std::string>{"bell1Hitted", "bell2Hitted", "hittedNum1", "open1",
                                                        "paper1Taken", "s"}));
}

TEST(PatternConfig, BadRowsNameThePlaceAndTheFault) {
  struct Case {
    const char* json;
    const char* where;
  };
  const Case cases[] = {
      {R"({"dialLocks": [{"class": "L", "targets": [2], "solved": "s", "colour": 1}]})", "dialLocks[0].colour"},
      {R"({"dialLocks": [{"class": "L", "targets": [0], "solved": "s"}]})", "dialLocks[0].targets[0]"},
      {R"({"dialLocks": [{"class": "L", "targets": [2]}]})", "dialLocks[0].solved"},
      {R"({"dialLocks": [{"class": "L", "targets": [2], "solved": "s", "inputOn": 9, "last": 5}]})",
       "dialLocks[0].last"},
      {R"({"dropTargets": [{"target": "a", "kind": "heap"}]})", "dropTargets[0].kind"},
      {R"({"dropTargets": [{"target": "a", "kind": "single", "item": "k", "threshold": 2}]})",
       "dropTargets[0].threshold"},
      {R"({"dropTargets": [{"target": "a", "kind": "single", "item": "k"}, {"target": "a", "kind": "single", "item": "j"}]})",
       "dropTargets[1].target"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 3}, "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s"}]})",
       "slidePuzzles[0].tokens.a"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "neighbours": {"b9": [2]}, "goal": {"a": 1}, "solved": "s"}]})",
       "slidePuzzles[0].neighbours.b9"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "neighbours": {"1": [2]}, "goal": {"z": 1}, "solved": "s"}]})",
       "slidePuzzles[0].goal.z"},
      {R"({"dialLocks": [{"class": "L", "targets": [2], "solved": "s", "gatedLook": {"dim": true}}]})",
       "dialLocks[0].gatedLook"},
      {R"({"dialLocks": [{"class": "L", "targets": [2], "solved": "s", "clue": "c", "gatedLook": {"dim": false}}]})",
       "dialLocks[0].gatedLook"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s", "clue": "c", "gatedLook": {"faded": 1}}]})",
       "slidePuzzles[0].gatedLook.faded"},
      {R"({"dialLocks": [{"class": "L", "targets": [2], "solved": "s", "rewardGlint": "glint"}]})",
       "dialLocks[0].rewardGlint"},
      {R"({"locks": []})", "locks"},
      {R"([1, 2)", "t.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto t = parsePatternTable(c.json, "t.json");
    ASSERT_FALSE(t);
    EXPECT_NE(t.error().message().find(c.where), std::string::npos) << t.error().message();
    EXPECT_FALSE(t.error().reason.empty());
  }
}

}  // namespace
}  // namespace eq::classic::patterns
