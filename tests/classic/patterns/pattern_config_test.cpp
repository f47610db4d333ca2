/*
 * Feeds small JSON tables, written inline, to parsePatternTable and checks both outcomes of its
 * result. Two tests read good tables and compare row fields, defaults and the table's list of
 * field names. The third runs through a list of bad tables and expects an error that holds the
 * path of the faulty entry. No clips or host are built, and each test parses its own text, so the
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "classic/patterns/pattern_config.h"

namespace eq::classic::patterns {
namespace {

TEST(PatternConfig, ReadsRowsWithDefaults) {
  // Slot keys come in two spellings, the prefixed name and the bare number: the first puzzle's
  // neighbours use both "b1" and "2". The prefix is b unless the row gives a slotPrefix, as the
  // second puzzle does with m.
  auto t = parsePatternTable(R"({
    "dropTargets": [{"target": "anim1", "kind": "counted", "parts": ["bell1", "bell2"], "counter": "hittedNum1",
                     "threshold": 2, "inputOff": 2, "inputOn": 8, "last": 9, "reward": "paper1"}],
    "dialLocks": [{"class": "L", "targets": [2, 1], "solved": "open1"}],
    "slidePuzzles": [{"class": "S", "slots": 3, "tokens": {"a": 1}, "marks": {"b3": 7},
                      "neighbours": {"b1": [2], "2": [3]}, "goal": {"a": 7}, "solved": "s"},
                     {"class": "R", "slotPrefix": "m", "slots": 3, "tokens": {"a": 1}, "unmarked": ["m2"],
                      "neighbours": {"m1": [2]}, "startMarks": {"a": 4}, "goal": {"a": 0}, "solved": "s"}]})",
                             "t.json");
  // Has to be the fatal form, because the lines below dereference the result; a failure prints the
  // parser's own message.
  ASSERT_TRUE(t) << t.error().message();
  const DropTargetConfig* a = t->dropTarget("anim1");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->plan.inputOn, 8);
  EXPECT_EQ(a->final.reward, "paper1");
  EXPECT_EQ(t->dialLocks[0].plan.inputOn, 0);  // no input lock unless the row gives one
  EXPECT_EQ(t->dialLocks[0].plan.inputOff, 0);
  // Neighbour lists sit at the slot number minus one, so key "b1" lands at index 0. Marks are
  // keyed by the slot number itself, so "b3" is read back with 3.
  EXPECT_EQ(t->slidePuzzles[0].neighbours[0], std::vector<int>{2});
  EXPECT_EQ(t->slidePuzzles[0].marks.at(3), 7);
  const SlidePuzzleConfig& r = t->slidePuzzles[1];
  EXPECT_EQ(r.slotName(2), "m2");
  EXPECT_EQ(r.slotNumber("m3"), 3);
  // Slots count from 1, which leaves 0 free to mean "no slot of this puzzle": "b3" has the wrong
  // prefix for this row, and "m4" lies past its three slots.
  EXPECT_EQ(r.slotNumber("b3"), 0);
  EXPECT_EQ(r.slotNumber("m4"), 0);
  // A slot listed as unmarked still gets an entry, holding kNoMark, so at(2) finds it instead of
  // throwing.
  EXPECT_EQ(r.marks.at(2), SlidePuzzleConfig::kNoMark);
  EXPECT_EQ(r.neighbours[0], std::vector<int>{2});
  EXPECT_EQ(r.startMarks.at("a"), 4);
  // The order counts in this comparison: names come sorted, and the "s" that both puzzles use
  // appears once. A part or reward adds a derived name (bell1 gives bell1Hitted, paper1 gives
  // paper1Taken), while counter and solved names go in as written.
  EXPECT_EQ(t->fieldNames(), (std::vector<std::string>{"bell1Hitted", "bell2Hitted", "hittedNum1", "open1",
                                                        "paper1Taken", "s"}));
}

TEST(PatternConfig, ReadsSequenceLocksLoopingCluesAndFedPuzzles) {
  auto t = parsePatternTable(R"({
    "sequenceLocks": [{"class": "Q", "buttons": 3, "clue": "c", "solved": "s", "inputOff": 2, "inputOn": 8, "last": 9}],
    "loopingClues": [{"class": "C", "loopFrom": 31, "loopTo": 2, "heldFrame": 32, "heldBy": "hammer1", "flag": "c2"}],
    "slidePuzzles": [{"class": "R", "slots": 2, "tokens": {"a": 1}, "neighbours": {"1": [2]}, "goal": {"a": 1},
                      "solved": "w", "moves": "tap", "waitFrame": 2, "fedBy": "double1", "inputOff": 3, "inputOn": 5}]})",
                             "t.json");
  ASSERT_TRUE(t) << t.error().message();
  // The row gives no delay, so this is the default.
  EXPECT_EQ(t->sequenceLocks[0].openDelayMs, 300);
  EXPECT_EQ(t->sequenceLocks[0].plan.last, 9);
  EXPECT_EQ(t->loopingClues[0].heldFrame, 32);
  EXPECT_EQ(t->slidePuzzles[0].moves, SlidePuzzleConfig::Moves::Tap);
  EXPECT_EQ(t->slidePuzzles[0].waitFrame, 2);
  // heldBy and fedBy add names the way drop target parts do, so hammer1 gives hammer1Hitted and
  // double1 gives double1Hitted. The clue and flag names are listed unchanged.
  EXPECT_EQ(t->fieldNames(), (std::vector<std::string>{"c", "c2", "double1Hitted", "hammer1Hitted", "s", "w"}));
}

// Unknown keys are faults and are not skipped: "colour" inside a row and "locks" at the top level
// both fail. Options that lean on another field fail without it, such as groups without groupGlows
// or gatedLook without a clue. A gatedLook that only says dim is false fails even with a clue.
TEST(PatternConfig, BadRowsNameThePlaceAndTheFault) {
  struct Case {
    const char* json;
    // Path expected inside the message: section, row index from 0, field, then a list index or
    // key, as in dialLocks[0].targets[0]. A fault of a whole row or section stops earlier, as in
    // slidePuzzles[0] or counterLocks, and text that is not valid JSON has only the file name.
    const char* where;
  };
  // Several cases sit right on a limit. Dial target 0 is refused where 1 is read above, playFrom 5
  // fails with last 5, and slot 3 fails in a puzzle of two. With loopFrom 31, heldFrame 31 fails
  // where 32 passes above; with waitFrame 2, inputOff 2 fails where 3 passes. Class "T" used by a
  // tap reveal and a counter lock is reported against counterLocks. Keep a new case sound apart
  // from its one fault, or another place may be reported first.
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
      {R"({"dialLocks": [{"class": "L", "targets": [2], "solved": "s", "dials": "b2"}]})", "dialLocks[0].dials"},
      {R"({"dialLocks": [{"class": "L", "targets": [2], "solved": "s", "playFrom": 5, "last": 5}]})",
       "dialLocks[0].playFrom"},
      {R"({"dropTargets": [{"target": "a", "kind": "flagCount", "parts": ["r1"], "counter": "n"}]})",
       "dropTargets[0].counter"},
      {R"({"counterLocks": [{"class": "C", "buttons": 3, "targets": [1, 2], "solved": "s"}]})",
       "counterLocks[0].targets"},
      {R"({"counterLocks": [{"class": "C", "buttons": 1, "start": 2, "targets": [1], "solved": "s"}]})",
       "counterLocks[0].targets[0]"},
      {R"({"counterLocks": [{"class": "C", "buttons": 1, "targets": [1], "solved": "s", "documentWhen": "entry"}]})",
       "counterLocks[0].documentWhen"},
      {R"({"tileSwaps": [{"class": "T", "start": [1, 2], "goal": [2], "neighbours": {"1": [2]}, "solved": "s"}]})",
       "tileSwaps[0].goal"},
      {R"({"tileSwaps": [{"class": "T", "start": [1, 2], "goal": [2, 1], "neighbours": {"3": [1]}, "solved": "s"}]})",
       "tileSwaps[0].neighbours.3"},
      {R"({"tapReveals": [{"class": "T", "solved": "s"}], "counterLocks": [{"class": "T", "buttons": 1, "targets": [1], "solved": "s"}]})",
       "counterLocks"},
      {R"({"slidePuzzles": [{"class": "S", "slotPrefix": "m", "slots": 2, "tokens": {"a": 1}, "neighbours": {"b1": [2]}, "goal": {"a": 1}, "solved": "s"}]})",
       "slidePuzzles[0].neighbours.b1"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"b2": 1}, "neighbours": {"1": [2]}, "goal": {"b2": 1}, "solved": "s"}]})",
       "slidePuzzles[0].tokens.b2"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "marks": {"2": 1}, "unmarked": ["b2"], "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s"}]})",
       "slidePuzzles[0].unmarked[0]"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "startMarks": {"z": 1}, "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s"}]})",
       "slidePuzzles[0].startMarks.z"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "groups": {"a": 1}, "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s"}]})",
       "slidePuzzles[0]"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "groups": {"a": 2}, "groupGlows": ["#fff"], "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s"}]})",
       "slidePuzzles[0].groups.a"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "groups": {"a": 1}, "groupGlows": ["pink"], "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s"}]})",
       "slidePuzzles[0].groupGlows[0]"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s", "moves": "tap", "pickedSign": "ring"}]})",
       "slidePuzzles[0]"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s", "fedBy": "k"}]})",
       "slidePuzzles[0].fedBy"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s", "waitFrame": 2, "inputOff": 2, "inputOn": 4}]})",
       "slidePuzzles[0].inputOff"},
      {R"({"slidePuzzles": [{"class": "S", "slots": 2, "tokens": {"a": 1}, "neighbours": {"1": [2]}, "goal": {"a": 1}, "solved": "s", "moves": "hop"}]})",
       "slidePuzzles[0].moves"},
      {R"({"sequenceLocks": [{"class": "Q", "solved": "s"}]})", "sequenceLocks[0].buttons"},
      {R"({"loopingClues": [{"class": "C", "loopFrom": 31, "loopTo": 2, "heldFrame": 31}]})", "loopingClues[0].heldFrame"},
      {R"({"loopingClues": [{"class": "C", "loopFrom": 31, "loopTo": 31, "heldFrame": 32}]})", "loopingClues[0].loopTo"},
      {R"({"loopingClues": [{"class": "C", "loopFrom": 31, "loopTo": 2, "heldFrame": 32, "inputOn": 3}]})", "loopingClues[0].inputOn"},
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
    // The cases share the checks below, so the trace is what tells which table failed.
    SCOPED_TRACE(c.json);
    auto t = parsePatternTable(c.json, "t.json");
    // A table that parses by mistake ends the whole test here, leaving the later cases unrun,
    // since there would be no error to read below.
    ASSERT_FALSE(t);
    // Matched as a substring, so the message may carry other text around the path.
    EXPECT_NE(t.error().message().find(c.where), std::string::npos) << t.error().message();
    // Checked apart from the message, which could hold the right path and still not say what is
    // wrong.
    EXPECT_FALSE(t.error().reason.empty());
  }
}

}  // namespace
}  // namespace eq::classic::patterns
